#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "formats/symbol_record.h"

// Symbol records as an earlier version wrote them: pixel coordinates and no format marker.
namespace curveconv::test {

// The record with `entries` (separators included), format marker `format_marker` and a box in
// pixels that the conversion does not use.
inline std::vector<std::uint8_t> OldRecord(std::string_view name,
                                           const std::vector<formats::SymbolEntry>& entries,
                                           std::uint16_t format_marker = 0) {
  std::vector<std::uint8_t> record(formats::SymbolRecordBytes(entries.size()));
  formats::WriteSymbolMarkerAndName(record, name);
  formats::SetSymbolEntryCount(record, static_cast<std::uint16_t>(entries.size()));
  formats::SetSymbolFormatMarker(record, format_marker);
  formats::WriteSymbolBox(record, {1, 2, 3, 4});
  for (std::size_t i = 0; i < entries.size(); ++i) formats::WriteSymbolEntry(record, i, entries[i]);
  return record;
}

// Records back to back, as a symbol file holds them.
inline std::vector<std::uint8_t> Join(std::initializer_list<std::vector<std::uint8_t>> records) {
  std::vector<std::uint8_t> file;
  for (const auto& record : records) file.insert(file.end(), record.begin(), record.end());
  return file;
}

}  // namespace curveconv::test
