#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

#include "formats/symbol_record.h"

namespace formats {
inline void PrintTo(const SymbolEntry& entry, std::ostream* out) {
  *out << "(" << entry.x << ", " << entry.y << ")";
}
}  // namespace formats

// Working records as the definition editor hands them to the curve generator.
namespace curvegen::test {

struct Segment {
  std::uint16_t smoothing_type = 0;
  std::vector<formats::SymbolEntry> points;
};

// The record with `entries` as given (separators included), the first segment's smoothing type,
// a junk bounding box (the generator ignores it) and the four "_" bytes after the last entry.
inline std::vector<std::uint8_t> RecordFromEntries(
    std::string_view name, std::uint16_t first_type,
    const std::vector<formats::SymbolEntry>& entries) {
  std::vector<std::uint8_t> record(
      formats::SymbolRecordBytes(entries.size()) + formats::SymbolEndMarkerBytes, 0);
  formats::WriteSymbolMarkerAndName(record, name);
  formats::SetSymbolSmoothingType(record, first_type);
  formats::SetSymbolEntryCount(record, static_cast<std::uint16_t>(entries.size()));
  formats::SetSymbolFormatMarker(record, formats::CurrentFormatMarker);
  formats::WriteSymbolBox(record, {0x1111, 0x2222, 0x3333, 0x4444});
  for (std::size_t i = 0; i < entries.size(); ++i) formats::WriteSymbolEntry(record, i, entries[i]);
  formats::WriteSymbolEndMarker(record, entries.size());
  return record;
}

// The record of `segments`, each separator carrying the smoothing type of the segment after it.
inline std::vector<std::uint8_t> WorkingRecord(std::string_view name,
                                               const std::vector<Segment>& segments) {
  std::vector<formats::SymbolEntry> entries;
  for (std::size_t s = 0; s < segments.size(); ++s) {
    if (s > 0) entries.push_back(formats::SymbolEntry::Separator(segments[s].smoothing_type));
    entries.insert(entries.end(), segments[s].points.begin(), segments[s].points.end());
  }
  return RecordFromEntries(name, segments.empty() ? 0 : segments[0].smoothing_type, entries);
}

// The entries of a stored record.
inline std::vector<formats::SymbolEntry> Entries(const std::vector<std::uint8_t>& record) {
  std::vector<formats::SymbolEntry> entries(formats::SymbolEntryCount(record));
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = formats::ReadSymbolEntry(record, i);
  return entries;
}

}  // namespace curvegen::test
