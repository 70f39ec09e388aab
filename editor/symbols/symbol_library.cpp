/*
 * Walks and edits the symbol library, a run of variable-length records packed from the start of
 * the points area. No record points to the next: NextSymbolRecord works out the place from the
 * current record's entry count, and finding, listing and drawing go through it. The walk stops at
 * the first offset without a whole record, so records behind a damaged one are not reached.
 * Offsets given to SymbolRecordAt or RemoveSymbolRecord must come from this walk, because they are
 * not checked again there.
 */
#include "editor/symbols/symbol_library.h"

#include <algorithm>

#include "editor/editor.h"
#include "formats/symbol_record.h"
#include "platform/machine.h"

namespace editor::symbols {
namespace {

// A record is taken only whole: its header and all its entries below the used count.
bool WholeRecordAt(std::span<const std::uint8_t> library, std::size_t offset) {
  // Has to come first, since the tests below read the header. At the end of the library the offset
  // equals the size and fails here, which ends the walk.
  if (offset + formats::SymbolHeaderBytes > library.size()) return false;
  const std::span<const std::uint8_t> rest = library.subspan(offset);
  if (!formats::StartsSymbolRecord(rest)) return false;
  return formats::SymbolRecordBytes(formats::SymbolEntryCount(rest)) <= rest.size();
}

}  // namespace

std::optional<std::size_t> NextSymbolRecord(std::span<const std::uint8_t> library,
                                            std::optional<std::size_t> current) {
  std::size_t offset = 0;
  if (current) {
    offset =
        *current + formats::SymbolRecordBytes(formats::SymbolEntryCount(library.subspan(*current)));
  }
  if (!WholeRecordAt(library, offset)) return std::nullopt;
  return offset;
}

std::span<const std::uint8_t> SymbolRecordAt(std::span<const std::uint8_t> library,
                                             std::size_t offset) {
  const std::span<const std::uint8_t> rest = library.subspan(offset);
  return rest.first(formats::SymbolRecordBytes(formats::SymbolEntryCount(rest)));
}

std::optional<std::size_t> FindSymbol(std::span<const std::uint8_t> library,
                                      std::string_view name) {
  // Characters of the name beyond the stored length are ignored.
  const std::size_t length = std::min(name.size(), formats::SymbolNameBytes);
  for (auto offset = NextSymbolRecord(library, std::nullopt); offset;
       offset = NextSymbolRecord(library, offset)) {
    const auto stored =
        library.subspan(*offset + formats::SymbolNameOffset, formats::SymbolNameBytes);
    if (!std::equal(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(length),
                    stored.begin())) {
      continue;
    }
    // The blank after the match rules out longer names: "AB" finds "AB" but not "ABC". A name of
    // full length has no blank behind it, and testing that first keeps the index in range.
    if (length == formats::SymbolNameBytes || stored[length] == ' ') return offset;
  }
  return std::nullopt;
}

std::uint16_t RemoveSymbolRecord(std::span<std::uint8_t> area, std::uint16_t used,
                                 std::size_t offset) {
  const std::size_t size = SymbolRecordAt(area.first(used), offset).size();
  const auto from = area.begin() + static_cast<std::ptrdiff_t>(offset + size);
  // Closes the gap by moving the later records down; the forward copy suits the overlap, as the
  // target lies before the source. With 300 bytes used and a 100-byte record at 50, bytes 150 to
  // 299 move to 50 and 200 is returned. The caller must store that count.
  std::copy(from, area.begin() + used, area.begin() + static_cast<std::ptrdiff_t>(offset));
  return static_cast<std::uint16_t>(used - size);
}

std::size_t CollectSymbolNames(std::span<const std::uint8_t> library, ui::NameTable& table) {
  // Blanks the whole table, so rows past the count keep no names from an earlier list.
  table.fill(ui::BlankListName());
  std::size_t count = 0;
  // A library of more than 200 tiny records lists its first 200.
  for (auto offset = NextSymbolRecord(library, std::nullopt); offset && count < table.size();
       offset = NextSymbolRecord(library, offset)) {
    const auto name = library.subspan(*offset + formats::SymbolNameOffset, ui::ListNameChars);
    std::copy(name.begin(), name.end(), table[count].begin());
    ++count;
  }
  return count;
}

bool NeedsConversion(std::span<const std::uint8_t> area, std::uint16_t used) {
  constexpr std::size_t ExaminedAbove = 18;
  // With 18 bytes or fewer, or none, no part of the marker was loaded and the library passes.
  // Above that, only the first record's marker is examined and stands for them all.
  if (used <= ExaminedAbove) return false;
  // A 19-byte file has the marker's high byte just past the used count, still in the area.
  return formats::ReadWord(area, formats::SymbolFormatOffset) != formats::CurrentFormatMarker;
}

std::span<std::uint8_t> PointsArea(Editor& editor) {
  return editor.machine.memory().Span({editor.memory.points_area, 0}, PointsAreaBytes);
}

// A view into the area, not a copy, with its length fixed at the call: take it again after
// used_count changes.
std::span<const std::uint8_t> Library(Editor& editor) {
  return PointsArea(editor).first(editor.symbols.used_count);
}

}  // namespace editor::symbols
