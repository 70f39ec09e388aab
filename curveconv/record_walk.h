#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "formats/symbol_record.h"

// The walk over an old symbol file and the conversion of one record to symbol units. Pure code
// over byte spans.
namespace curveconv {

// The "_" bytes written after the file's data: a pair ends the last record and the third says
// that no record follows.
constexpr std::size_t FileEndMarkBytes = 3;

// A record must reach at least this far for its format marker to be its own.
constexpr std::size_t FormatMarkerEnd = formats::SymbolFormatOffset + 2;

struct ExtractedRecord {
  std::size_t record_bytes = 0;   // the working record's marker and the bytes copied after it
  std::size_t next_position = 0;  // the next record's first name byte
  bool last = false;              // a third "_" followed the pair: no record after this one
};

// Copies the bytes of `input` from `position` up to the next pair of "_" bytes into `working`
// after its two marker bytes (which stay as they are). `input` is the file's data followed by
// FileEndMarkBytes "_" bytes. Nullopt when no pair follows or the bytes do not fit `working`.
std::optional<ExtractedRecord> ExtractRecord(std::span<const std::uint8_t> input,
                                             std::size_t position, std::span<std::uint8_t> working);

// True when a record of `record_bytes` bytes at the start of `record` holds its whole header and
// the entries its entry count names.
bool HoldsItsEntries(std::span<const std::uint8_t> record, std::size_t record_bytes);

// Turns an old record into one of the current format: every point's x and y are multiplied by
// 50 (pixels to symbol units), separators stay as they are, and the format marker becomes
// FFFFh. A coordinate whose product does not fit in a word becomes FFFEh, far outside the
// drawing area, so the curve generator refuses the record instead of storing a wrapped point.
// The record must hold its entries (HoldsItsEntries).
void ScaleToSymbolUnits(std::span<std::uint8_t> record);

}  // namespace curveconv
