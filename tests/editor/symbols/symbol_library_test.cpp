// The library walk, the name search, deletion, the name table and the format check, over
// plain bytes.
#include "editor/symbols/symbol_library.h"

#include <gtest/gtest.h>

#include "fixtures/symbol_records.h"

namespace editor::symbols {
namespace {

using testing::Concatenate;
using testing::StoredRecord;

const std::vector<formats::SymbolEntry> Line = {{100, 100}, {500, 100}};

// Starts from nullopt, which asks for the first record, then feeds each offset back to get the
// next. The nullopt that ends the walk is not stored, so an empty result means that no record was
// accepted.
std::vector<std::size_t> Offsets(std::span<const std::uint8_t> library) {
  std::vector<std::size_t> offsets;
  for (auto at = NextSymbolRecord(library, std::nullopt); at; at = NextSymbolRecord(library, at))
    offsets.push_back(*at);
  return offsets;
}

TEST(SymbolLibraryTest, WalkStopsAtEndMarksAndAtRecordsCutByTheUsedCount) {
  const auto a = StoredRecord("A", Line);  // 36 bytes
  const auto b = StoredRecord("B", {{0, 0}, {50, 50}, {100, 0}});
  const auto library = Concatenate({a, b});
  EXPECT_EQ(Offsets(library), (std::vector<std::size_t>{0, 36}));
  EXPECT_TRUE(Offsets({}).empty());
  // One byte short of the second record: it is not taken.
  EXPECT_EQ(Offsets(std::span(library).first(library.size() - 1)), (std::vector<std::size_t>{0}));
  // Three "_" in a row end the library although the used count goes on.
  auto ended = Concatenate({a, {'_', '_', '_', 0}, b});
  // The walk steps over A's 36 bytes, meets the end mark at offset 36 and so does not reach B, a
  // whole record at 40.
  EXPECT_EQ(Offsets(ended), (std::vector<std::size_t>{0}));
  auto no_marker = library;
  // Byte 36 is the first byte of B's marker; the rest of B is intact, yet this one byte is enough
  // to end the walk at A.
  no_marker[36] = 'X';
  EXPECT_EQ(Offsets(no_marker), (std::vector<std::size_t>{0}));
}

TEST(SymbolLibraryTest, FindTakesWholeNamesAndTheFirstMatch) {
  // Two entries make 36 bytes, so the records start at 0, 36, 72 and 108. ABC stands before AB so
  // that a prefix match would give 0 instead of 36.
  const auto library = Concatenate({StoredRecord("ABC", Line), StoredRecord("AB", Line),
                                    StoredRecord("AB", Line), StoredRecord("TWELVECHARSX", Line)});
  EXPECT_EQ(FindSymbol(library, "AB"), 36u);
  EXPECT_EQ(FindSymbol(library, "ABC"), 0u);
  EXPECT_EQ(FindSymbol(library, "A"), std::nullopt);
  EXPECT_EQ(FindSymbol(library, "ABCD"), std::nullopt);
  // Twelve letters fill the name field, leaving no blank to mark the name's end; eleven of them
  // must still not match.
  EXPECT_EQ(FindSymbol(library, "TWELVECHARSX"), 108u);
  EXPECT_EQ(FindSymbol(library, "TWELVECHARS"), std::nullopt);
}

TEST(SymbolLibraryTest, RemovingARecordClosesTheGap) {
  const auto a = StoredRecord("A", Line);
  const auto b = StoredRecord("B", {{0, 0}, {50, 50}, {100, 0}});
  const auto c = StoredRecord("C", Line);
  std::vector<std::uint8_t> area = Concatenate({a, b, c});
  const std::uint16_t used = static_cast<std::uint16_t>(area.size());
  // The area is now larger than its used part, so removal has to go by the used count and not by
  // the span's size.
  area.resize(used + 8, 0xEE);
  const std::uint16_t left = RemoveSymbolRecord(area, used, a.size());
  EXPECT_EQ(left, a.size() + c.size());
  EXPECT_EQ(std::vector<std::uint8_t>(area.begin(), area.begin() + left), Concatenate({a, c}));
  // C has moved down to B's old offset and is the last record, so the count just drops from 72 to
  // 36.
  EXPECT_EQ(RemoveSymbolRecord(area, left, a.size()), a.size());
  EXPECT_EQ(RemoveSymbolRecord(area, static_cast<std::uint16_t>(a.size()), 0), 0);
}

TEST(SymbolLibraryTest, TheNameTableTakesAtMostTwoHundredNames) {
  std::vector<std::vector<std::uint8_t>> records;
  for (int i = 0; i < 205; ++i) records.push_back(StoredRecord("S" + std::to_string(i), Line));
  const auto library = Concatenate(records);
  ui::NameTable table{};
  EXPECT_EQ(CollectSymbolNames(library, table), 200u);
  EXPECT_EQ(std::string(table[0].begin(), table[0].end()), "S0          ");
  EXPECT_EQ(std::string(table[199].begin(), table[199].end()), "S199        ");
  // The table is reused on purpose: slot 1 still holds S1 from the full library and has to be
  // blanked when one record is collected.
  EXPECT_EQ(CollectSymbolNames(std::span(library).first(36), table), 1u);
  EXPECT_EQ(std::string(table[1].begin(), table[1].end()), std::string(12, ' '));
}

TEST(SymbolLibraryTest, OnlyLibrariesOverEighteenBytesWithAnotherMarkerNeedConversion) {
  std::vector<std::uint8_t> area = StoredRecord("A", Line);
  EXPECT_FALSE(NeedsConversion(area, static_cast<std::uint16_t>(area.size())));
  formats::WriteWord(area, formats::SymbolFormatOffset, 0);
  EXPECT_TRUE(NeedsConversion(area, static_cast<std::uint16_t>(area.size())));
  // The area and its zeroed marker stay the same here; the used count alone decides, with 19 the
  // smallest that qualifies.
  EXPECT_TRUE(NeedsConversion(area, 19));
  EXPECT_FALSE(NeedsConversion(area, 18));
  EXPECT_FALSE(NeedsConversion(area, 0));
}

}  // namespace
}  // namespace editor::symbols
