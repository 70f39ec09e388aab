/*
 * Checks the byte layout of symbol records from both directions. One test decodes a record written
 * out by hand, so the reading functions are held to fixed bytes and not just to their writing
 * counterparts. Another fills a zeroed buffer through the writers and checks it through the
 * readers and through single bytes. The last one covers how the start of a record is told from the
 * end of the library.
 */
#include "formats/symbol_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace formats {
namespace {

// The low byte comes first, so F4 01 reads as 0x01F4 = 500. The header takes 28 bytes and each
// entry 4, which gives 28 + 2 * 4 = 36.
TEST(SymbolRecordTest, ReadsTheHeaderFieldsLittleEndian) {
  // clang-format off
  const std::array<std::uint8_t, 36> record = {
      0x5F, 0x5F,                                                  // marker "__"
      'C', 'A', 'S', 'A', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',  // name
      0x01, 0x00,                                                  // smoothing type 1
      0x02, 0x00,                                                  // 2 entries
      0xFF, 0xFF,                                                  // format 3.00
      0xF4, 0x01, 0xE8, 0x03, 0xDC, 0x05, 0xD0, 0x07,              // box 500 1000 1500 2000
      0xF4, 0x01, 0xE8, 0x03,                                      // (500, 1000)
      0xFF, 0xFF, 0x01, 0x00,                                      // separator, next type 1
  };
  // clang-format on
  static_assert(record.size() == SymbolRecordBytes(2));
  EXPECT_TRUE(StartsSymbolRecord(record));
  EXPECT_EQ(SymbolSmoothingType(record), 1);
  EXPECT_EQ(SymbolEntryCount(record), 2);
  EXPECT_EQ(SymbolFormatMarker(record), CurrentFormatMarker);
  EXPECT_EQ(ReadSymbolBox(record), (SymbolBox{500, 1000, 1500, 2000}));
  EXPECT_EQ(ReadSymbolEntry(record, 0), (SymbolEntry{500, 1000}));
  EXPECT_FALSE(ReadSymbolEntry(record, 0).IsSeparator());
  // A separator has 0xFFFF in place of x and carries the smoothing type of the next segment in
  // place of y.
  EXPECT_EQ(ReadSymbolEntry(record, 1), SymbolEntry::Separator(1));
  EXPECT_TRUE(ReadSymbolEntry(record, 1).IsSeparator());
}

TEST(SymbolRecordTest, WritesWhatItReads) {
  std::array<std::uint8_t, SymbolRecordBytes(3) + SymbolEndMarkerBytes> record{};
  WriteSymbolMarkerAndName(record, "PORTA_DE_CORRER");  // cut at 12 characters
  SetSymbolSmoothingType(record, 0);
  SetSymbolEntryCount(record, 3);
  SetSymbolFormatMarker(record, CurrentFormatMarker);
  WriteSymbolBox(record, {1, 2, 31950, 9550});
  WriteSymbolEntry(record, 0, {31950, 9550});
  WriteSymbolEntry(record, 1, SymbolEntry::Separator());
  // Four different byte values make a swapped order visible: the entry starts at byte 36 and is
  // stored as 34 12 CD AB.
  WriteSymbolEntry(record, 2, {0x1234, 0xABCD});
  // The index is the entry count, so the marker starts right behind the last entry, at byte 40.
  WriteSymbolEndMarker(record, 3);

  EXPECT_EQ(std::string(record.begin() + 2, record.begin() + 14), "PORTA_DE_COR");
  EXPECT_EQ(SymbolEntryCount(record), 3);
  EXPECT_EQ(ReadSymbolBox(record), (SymbolBox{1, 2, 31950, 9550}));
  EXPECT_EQ(ReadSymbolEntry(record, 1), (SymbolEntry{0xFFFF, 0}));
  EXPECT_EQ(record[SymbolRecordBytes(2)], 0x34);  // low byte first
  EXPECT_EQ(record[SymbolRecordBytes(2) + 3], 0xAB);
  for (std::size_t i = SymbolRecordBytes(3); i < record.size(); ++i) EXPECT_EQ(record[i], '_');

  std::array<std::uint8_t, SymbolHeaderBytes> short_name{};
  WriteSymbolMarkerAndName(short_name, "AB");
  // A name shorter than 12 characters is filled up with spaces, not left with the zero bytes of
  // the buffer.
  EXPECT_EQ(std::string(short_name.begin(), short_name.begin() + 14), "__AB          ");
}

TEST(SymbolRecordTest, ThreeUnderscoresEndTheLibrary) {
  const std::array<std::uint8_t, 4> end = {'_', '_', '_', 'X'};
  // The third byte decides; an underscore in the fourth does not matter.
  const std::array<std::uint8_t, 4> start = {'_', '_', 'X', '_'};
  // With two bytes the third cannot be checked, so this does not count as a start.
  const std::array<std::uint8_t, 2> cut = {'_', '_'};
  EXPECT_FALSE(StartsSymbolRecord(end));
  EXPECT_TRUE(StartsSymbolRecord(start));
  EXPECT_FALSE(StartsSymbolRecord(cut));
}

}  // namespace
}  // namespace formats
