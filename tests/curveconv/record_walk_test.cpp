/*
 * Checks how a symbol file held in memory is taken apart and converted record by record.
 * ExtractRecord starts just after a record's two marker bytes and copies up to the next pair of
 * markers, and its next_position feeds the following call until a record is flagged as the last.
 * HoldsItsEntries then compares the entry count with the bytes copied, and ScaleToSymbolUnits
 * turns pixels into units of a fiftieth. The walk relies on the end marks after the data and on
 * markers already set in the working record.
 */
#include "curveconv/record_walk.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/curveconv/old_records.h"

namespace curveconv {
namespace {

using formats::SymbolEntry;
using test::Join;
using test::OldRecord;

// The file's data with the three "_" after it, as the converter lays it out in its input area.
std::vector<std::uint8_t> WithEndMarks(std::vector<std::uint8_t> file) {
  file.insert(file.end(), FileEndMarkBytes, formats::SymbolMarkerByte);
  return file;
}

// The two markers are set here because extraction starts after them. The filler 0xAA differs from
// the bytes of the test records, so a byte that was not copied shows in the comparison.
std::vector<std::uint8_t> FreshWorkingRecord(std::size_t bytes) {
  std::vector<std::uint8_t> working(bytes, 0xAA);
  working[0] = working[1] = formats::SymbolMarkerByte;
  return working;
}

TEST(ExtractRecord, WalksTheRecordsUpToTheThreeEndMarks) {
  const auto first = OldRecord("A", {{1, 2}, {3, 4}});
  const auto second = OldRecord("BB", {{5, 6}, SymbolEntry::Separator(), {7, 8}, {9, 10}});
  const auto input = WithEndMarks(Join({first, second}));
  auto working = FreshWorkingRecord(200);

  auto record = ExtractRecord(input, 2, working);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->record_bytes, first.size());
  // The first record takes 36 bytes, so the second begins at 36 and its name, where the next call
  // starts, at 38.
  EXPECT_EQ(record->next_position, first.size() + 2);
  EXPECT_FALSE(record->last);
  EXPECT_TRUE(std::equal(first.begin(), first.end(), working.begin()));

  record = ExtractRecord(input, record->next_position, working);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->record_bytes, second.size());
  EXPECT_TRUE(record->last);
  EXPECT_TRUE(std::equal(second.begin(), second.end(), working.begin()));
  EXPECT_TRUE(HoldsItsEntries(working, record->record_bytes));
}

TEST(ExtractRecord, RefusesWhatDoesNotFitOrNeverEnds) {
  const auto input = WithEndMarks(OldRecord("A", {{1, 2}, {3, 4}}));
  // One byte less than the record's 36, then exactly 36 below: a record may fill the working area
  // completely.
  auto working = FreshWorkingRecord(input.size() - FileEndMarkBytes - 1);
  EXPECT_FALSE(ExtractRecord(input, 2, working));
  working = FreshWorkingRecord(input.size() - FileEndMarkBytes);
  EXPECT_TRUE(ExtractRecord(input, 2, working));
  // Without the end marks no pair ends the record.
  const auto unterminated = OldRecord("A", {{1, 2}, {3, 4}});
  EXPECT_FALSE(ExtractRecord(unterminated, 2, working));
}

TEST(HoldsItsEntries, TheEntryCountMayNotReachPastTheBytesCopied) {
  // A damaged record whose data holds "__" is cut short there; its count then claims more.
  const auto record = OldRecord("A", {{0x5F00, 0x005F}, {3, 4}});
  const auto input = WithEndMarks(record);
  auto working = FreshWorkingRecord(200);
  const auto cut = ExtractRecord(input, 2, working);
  ASSERT_TRUE(cut);
  // The first entry is stored low byte first as 00 5F 5F 00, so a false pair of markers begins one
  // byte into the entries. That leaves 29 bytes, while a count of 2 needs 36.
  EXPECT_EQ(cut->record_bytes, formats::SymbolHeaderBytes + 1);
  EXPECT_FALSE(cut->last);
  EXPECT_FALSE(HoldsItsEntries(working, cut->record_bytes));

  EXPECT_TRUE(HoldsItsEntries(record, record.size()));
  auto padded = record;
  padded.resize(record.size() + 4);
  EXPECT_TRUE(HoldsItsEntries(padded, padded.size()));  // bytes after the entries are let be
  EXPECT_FALSE(HoldsItsEntries(record, record.size() - 1));
  const auto empty = OldRecord("A", {});
  EXPECT_TRUE(HoldsItsEntries(empty, formats::SymbolHeaderBytes));
  EXPECT_FALSE(HoldsItsEntries(empty, formats::SymbolHeaderBytes - 1));
}

TEST(ScaleToSymbolUnits, ScalesPointsKeepsSeparatorsAndMarksTheFormat) {
  auto record = OldRecord("A", {{10, 20},
                                {639, 191},
                                SymbolEntry::Separator(1),
                                {0, 0},
                                {1310, 1311},
                                SymbolEntry::Separator(),
                                {0xFFFE, 640}});
  ScaleToSymbolUnits(record);
  // Each coordinate is scaled and pinned by itself: 1310 becomes 65500 while 1311 is pinned, and
  // an x of 0xFFFE stays while its y goes from 640 to 32000.
  const std::vector<SymbolEntry> expected = {
      {500, 1000},
      {31950, 9550},
      SymbolEntry::Separator(1),
      {0, 0},
      {65500, 0xFFFE},  // 1311 x 50 does not fit a word: pinned outside the drawing area
      SymbolEntry::Separator(),
      {0xFFFE, 32000},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const SymbolEntry entry = formats::ReadSymbolEntry(record, i);
    EXPECT_EQ(entry.x, expected[i].x) << i;
    EXPECT_EQ(entry.y, expected[i].y) << i;
  }
  EXPECT_EQ(formats::SymbolFormatMarker(record), formats::CurrentFormatMarker);
  EXPECT_EQ(formats::SymbolEntryCount(record), expected.size());
  EXPECT_EQ(formats::ReadSymbolBox(record), (formats::SymbolBox{1, 2, 3, 4}));
}

}  // namespace
}  // namespace curveconv
