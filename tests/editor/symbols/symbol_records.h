#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "formats/symbol_record.h"

// Stored symbol records and libraries built for the symbol tests.
namespace editor::symbols::testing {

// A stored record named `name` with `entries` and the bounding box of its points.
inline std::vector<std::uint8_t> StoredRecord(std::string_view name,
                                              const std::vector<formats::SymbolEntry>& entries) {
  std::vector<std::uint8_t> record(formats::SymbolRecordBytes(entries.size()), 0);
  formats::WriteSymbolMarkerAndName(record, name);
  formats::SetSymbolEntryCount(record, static_cast<std::uint16_t>(entries.size()));
  formats::SetSymbolFormatMarker(record, formats::CurrentFormatMarker);
  formats::SymbolBox box{32000, 32000, 0, 0};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const formats::SymbolEntry e = entries[i];
    formats::WriteSymbolEntry(record, i, e);
    if (e.IsSeparator()) continue;
    box = {std::min(box.min_x, e.x), std::min(box.min_y, e.y), std::max(box.max_x, e.x),
           std::max(box.max_y, e.y)};
  }
  formats::WriteSymbolBox(record, box);
  return record;
}

inline std::vector<std::uint8_t> Concatenate(const std::vector<std::vector<std::uint8_t>>& parts) {
  std::vector<std::uint8_t> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace editor::symbols::testing
