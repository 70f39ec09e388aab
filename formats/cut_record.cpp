/*
 * Converts the 7-byte cut header between its stored bytes and CutHeader, and judges whether a
 * header can be used. Reading does no checking beyond the record's size, so a header from a file
 * has to pass CutHeaderIsSound before its sizes are relied on.
 */
#include "formats/cut_record.h"

#include <cassert>

namespace formats {
namespace {

constexpr std::size_t BitOffsetAt = 0;
constexpr std::size_t WidthLessOneAt = 1;
constexpr std::size_t BytesPerRowAt = 3;
constexpr std::size_t RowsAt = 5;
// Rows x bytes per row is worked out with 8-bit factors.
constexpr std::uint16_t FactorLimit = 256;

std::uint16_t WordAt(std::span<const std::uint8_t> bytes, std::size_t at) {
  // Joined byte by byte because the words lie at odd offsets and are little-endian whatever the
  // host: 34h, 12h gives 1234h.
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

void PutWord(std::span<std::uint8_t> bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

}  // namespace

CutHeader ReadCutHeader(std::span<const std::uint8_t> record) {
  assert(record.size() >= CutHeaderBytes);
  return {record[BitOffsetAt], WordAt(record, WidthLessOneAt), WordAt(record, BytesPerRowAt),
          WordAt(record, RowsAt)};
}

void WriteCutHeader(std::span<std::uint8_t> record, const CutHeader& header) {
  assert(record.size() >= CutHeaderBytes);
  record[BitOffsetAt] = header.bit_offset;
  PutWord(record, WidthLessOneAt, header.width_less_one);
  PutWord(record, BytesPerRowAt, header.bytes_per_row);
  PutWord(record, RowsAt, header.rows);
}

bool CutHeaderIsSound(const CutHeader& header) {
  // Accepted before the other fields are looked at, so an empty cut may carry any bit offset or
  // width.
  if (header.Empty()) return true;
  if (header.bit_offset > 7) return false;
  if (header.bytes_per_row >= FactorLimit || header.rows >= FactorLimit) return false;
  // Still needed after the factor limits: 255 x 255 is 65,025 bytes, far above the capacity.
  if (header.DataBytes() > CutDataCapacity) return false;
  // Ten pixels at bit offset 7 need 17 bits where they lie and 18 with the spare byte, so 3 bytes
  // per row pass and 2 fail.
  const std::size_t width = std::size_t{header.width_less_one} + 1;
  const std::size_t row_bits = std::size_t{header.bytes_per_row} * 8;
  // The pixels fit in the row, and in the row less its spare byte once moved to bit 0.
  return header.bit_offset + width <= row_bits && width + 8 <= row_bits;
}

}  // namespace formats
