#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// One row record of a panel file: a count of identical rows, the row's fill byte, a literal map
// with one bit per row byte (most significant bit first, set = the byte is a literal) and the
// literals in row order. Rows are 120 or 200 bytes in a file.
namespace formats {

constexpr std::size_t MaxRowRecordBytes = 2 + 200 / 8 + 200;  // 227
constexpr std::uint8_t MaxWrittenRowCount = 249;
constexpr std::uint8_t MaxReadRowCount = 250;

// The byte value most frequent in `row`; among equally frequent values, the one whose first
// occurrence comes latest.
std::uint8_t FillByte(std::span<const std::uint8_t> row);

// Writes the record for `count` rows like `row` (120 or 200 bytes) into `out` and returns its
// length.
std::size_t EncodeRowRecord(std::uint8_t count, std::span<const std::uint8_t> row,
                            std::span<std::uint8_t, MaxRowRecordBytes> out);

// Expands the record at the start of `record` (count byte first) into `row` (120 or 200 bytes)
// and returns the record's length; returns 0, leaving `row` unspecified, when `record` ends
// before the record does.
std::size_t DecodeRowRecord(std::span<const std::uint8_t> record, std::span<std::uint8_t> row);

}  // namespace formats
