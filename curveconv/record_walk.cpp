/*
 * Cuts one record at a time out of the file image and converts it in place. ExtractRecord finds
 * the record's end and the next start, HoldsItsEntries proves the entry count, and
 * ScaleToSymbolUnits relies on that proof.
 */
#include "curveconv/record_walk.h"

#include <algorithm>

namespace curveconv {
namespace {

constexpr std::uint32_t SymbolUnitsPerPixel = 50;
constexpr std::uint16_t OffScreenWord = 0xFFFE;

std::uint16_t ToSymbolUnits(std::uint16_t pixels) {
  const std::uint32_t units = std::uint32_t{pixels} * SymbolUnitsPerPixel;
  // 1310 pixels give 65500 and fit; 1311 would give 65550 and become FFFEh.
  return units > 0xFFFF ? OffScreenWord : static_cast<std::uint16_t>(units);
}

}  // namespace

std::optional<ExtractedRecord> ExtractRecord(std::span<const std::uint8_t> input,
                                             std::size_t position,
                                             std::span<std::uint8_t> working) {
  for (std::size_t at = position; at + 1 < input.size(); ++at) {
    if (input[at] != formats::SymbolMarkerByte || input[at + 1] != formats::SymbolMarkerByte) {
      continue;
    }
    const std::size_t copied = at - position;
    if (working.size() < 2 || copied > working.size() - 2) return std::nullopt;
    std::copy(input.begin() + static_cast<std::ptrdiff_t>(position),
              input.begin() + static_cast<std::ptrdiff_t>(at), working.begin() + 2);
    const bool last = at + 2 < input.size() && input[at + 2] == formats::SymbolMarkerByte;
    // With position 2 and the pair at 102, 100 bytes are copied, record_bytes is 102 and the next
    // record starts at 104.
    return ExtractedRecord{2 + copied, at + 2, last};
  }
  return std::nullopt;
}

bool HoldsItsEntries(std::span<const std::uint8_t> record, std::size_t record_bytes) {
  // The header test stands first because the entry count is read from the header.
  return record_bytes >= formats::SymbolHeaderBytes && record_bytes <= record.size() &&
         formats::SymbolRecordBytes(formats::SymbolEntryCount(record)) <= record_bytes;
}

void ScaleToSymbolUnits(std::span<std::uint8_t> record) {
  const std::size_t entries = formats::SymbolEntryCount(record);
  for (std::size_t i = 0; i < entries; ++i) {
    formats::SymbolEntry entry = formats::ReadSymbolEntry(record, i);
    // A separator is recognised by its stored value, which multiplying would change.
    if (entry.IsSeparator()) continue;
    formats::WriteSymbolEntry(record, i, {ToSymbolUnits(entry.x), ToSymbolUnits(entry.y)});
  }
  formats::SetSymbolFormatMarker(record, formats::CurrentFormatMarker);
}

}  // namespace curveconv
