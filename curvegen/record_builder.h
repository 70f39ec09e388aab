#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// Turns a working symbol record (points as marked, segments with their smoothing types) into
// the stored record: every smoothed segment replaced by its curve, separators cleared, the
// bounding box computed.
namespace curvegen {

// The largest record the output may take: its size must fit the caller's 16-bit used count.
constexpr std::size_t MaxOutputBytes = 0xFFFF;

enum class BuildEnd {
  Stored,   // the record lies at the start of the output
  Message,  // refused; `message` says why
  Silent,   // ended without a word: the input is not a working record
  Estima,   // a closed segment of two points; the caller prints "estima"
};

struct BuildResult {
  BuildEnd end = BuildEnd::Stored;
  std::string_view message;      // BuildEnd::Message: one of the texts of curvegen/messages.h
  std::size_t record_bytes = 0;  // BuildEnd::Stored: 28 + 4 x entries written
};

// Reads the working record at the start of `input` (the word after its last entry may be read)
// and writes the stored record to `output`, never past its end nor past MaxOutputBytes. On any
// end other than Stored the output may hold part of a record, which the caller ignores.
BuildResult BuildStoredRecord(std::span<const std::uint8_t> input, std::span<std::uint8_t> output);

}  // namespace curvegen
