#include "curvegen/record_builder.h"

#include <algorithm>
#include <memory>
#include <new>
#include <optional>

#include "curvegen/messages.h"
#include "curvegen/segment_smoother.h"
#include "formats/symbol_record.h"

namespace curvegen {
namespace {

using formats::SymbolEntry;

BuildResult Refuse(std::string_view message) { return {BuildEnd::Message, message, 0}; }

class RecordBuilder {
 public:
  RecordBuilder(std::span<const std::uint8_t> input, std::span<std::uint8_t> output)
      : input_(input), output_(output.first(std::min(output.size(), MaxOutputBytes))) {}

  BuildResult Build();

 private:
  // The entry at `index`, or nullopt when the input ends before it.
  std::optional<SymbolEntry> InputEntry(std::size_t index) const {
    if (formats::SymbolRecordBytes(index + 1) > input_.size()) return std::nullopt;
    return formats::ReadSymbolEntry(input_, index);
  }
  bool AppendEntry(SymbolEntry entry) {
    if (formats::SymbolRecordBytes(entries_written_ + 1) > output_.size()) return false;
    formats::WriteSymbolEntry(output_, entries_written_++, entry);
    return true;
  }
  std::optional<BuildResult> CopyHeader();
  std::optional<BuildResult> ProcessSegment();

  std::span<const std::uint8_t> input_;
  std::span<std::uint8_t> output_;
  std::size_t entry_count_ = 0;
  std::size_t entries_written_ = 0;
  std::size_t at_ = 0;  // first entry of the next segment
  std::uint16_t smoothing_type_ = 0;
  bool more_segments_ = true;
  CurveBox box_;
  WorkingArrays arrays_;
};

// Copies the header byte by byte. A "_" two bytes after another "_" means the input is no
// working record (the caller lays "__" only at its start): the run ends without a word.
std::optional<BuildResult> RecordBuilder::CopyHeader() {
  for (std::size_t i = 0; i < formats::SymbolHeaderBytes; ++i) {
    const bool pair = i + 2 < input_.size() && input_[i] == formats::SymbolMarkerByte &&
                      input_[i + 2] == formats::SymbolMarkerByte;
    if (pair) return BuildResult{BuildEnd::Silent, {}, 0};
    if (i >= output_.size()) return Refuse(AreaFullMessage);
    output_[i] = input_[i];
  }
  return std::nullopt;
}

// Processes the segment starting at entry at_ and moves past it and its separator. A separator
// always opens another segment, so a record that ends in one has an empty last segment.
std::optional<BuildResult> RecordBuilder::ProcessSegment() {
  std::size_t end = at_;
  std::optional<SymbolEntry> separator;
  for (; end < entry_count_; ++end) {
    auto entry = InputEntry(end);
    if (!entry) return Refuse(SegmentationMessage);
    if (entry->IsSeparator()) {
      separator = entry;
      break;
    }
  }
  const std::size_t j = end - at_;
  if (j <= 1) return Refuse(SegmentationMessage);
  const std::size_t n = SamplesPerPiece(j, smoothing_type_);
  if (j > MaxSegmentPoints) return Refuse(SegmentTooLongMessage);
  for (std::size_t k = 0; k < j; ++k) {
    const SymbolEntry point = *InputEntry(at_ + k);
    arrays_.x[k + 2] = static_cast<std::int16_t>(point.x);
    arrays_.y[k + 2] = static_cast<std::int16_t>(point.y);
  }

  SegmentResult segment = SmoothSegment(arrays_, j, n, box_);
  switch (segment.end) {
    case SegmentEnd::Done:
      break;
    case SegmentEnd::OutOfArea:
      return Refuse(OutOfAreaMessage);
    case SegmentEnd::NoMemory:
      return Refuse(MemoryMessage);
    case SegmentEnd::ClosedPair:
      return BuildResult{BuildEnd::Estima, {}, 0};
  }
  for (std::size_t i = 0; i < segment.count; ++i) {
    if (!AppendEntry(segment.points[i])) return Refuse(AreaFullMessage);
  }

  at_ = end + 1;
  more_segments_ = separator.has_value();
  if (separator) {
    if (!AppendEntry(SymbolEntry::Separator())) return Refuse(AreaFullMessage);
    smoothing_type_ = separator->y;
  }
  return std::nullopt;
}

BuildResult RecordBuilder::Build() {
  if (input_.size() < formats::SymbolHeaderBytes) return Refuse(SegmentationMessage);
  smoothing_type_ = formats::SymbolSmoothingType(input_);
  entry_count_ = formats::SymbolEntryCount(input_);
  if (auto ended = CopyHeader()) return *ended;
  while (more_segments_) {
    if (auto ended = ProcessSegment()) return *ended;
  }

  formats::SetSymbolSmoothingType(output_, 0);
  formats::SetSymbolEntryCount(output_, static_cast<std::uint16_t>(entries_written_));
  formats::WriteSymbolBox(
      output_, {static_cast<std::uint16_t>(box_.min_x), static_cast<std::uint16_t>(box_.min_y),
                static_cast<std::uint16_t>(box_.max_x), static_cast<std::uint16_t>(box_.max_y)});
  return {BuildEnd::Stored, {}, formats::SymbolRecordBytes(entries_written_)};
}

}  // namespace

BuildResult BuildStoredRecord(std::span<const std::uint8_t> input, std::span<std::uint8_t> output) {
  // The working arrays are large: they come from the heap, and a refusal is answered as one.
  std::unique_ptr<RecordBuilder> builder(new (std::nothrow) RecordBuilder(input, output));
  if (!builder) return Refuse(MemoryMessage);
  return builder->Build();
}

}  // namespace curvegen
