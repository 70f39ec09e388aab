#include "formats/panel_row_record.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <vector>

namespace formats {
namespace {

std::vector<std::uint8_t> Row(std::size_t bytes, std::uint8_t value) {
  return std::vector<std::uint8_t>(bytes, value);
}

TEST(FillByteTest, PicksTheMostFrequentValueAndBreaksTiesByLaterFirstOccurrence) {
  std::vector<std::uint8_t> all_different(120);
  std::iota(all_different.begin(), all_different.end(), std::uint8_t{3});

  // 0xAA first occurs at byte 0, 0x55 at byte 60: equal tallies, 0x55 occurs later.
  std::vector<std::uint8_t> tie_in_halves = Row(120, 0xAA);
  std::fill(tie_in_halves.begin() + 60, tie_in_halves.end(), 0x55);

  // Interleaved A B A B ...: 0x0F first occurs at byte 1.
  std::vector<std::uint8_t> tie_interleaved(200);
  for (std::size_t i = 0; i < tie_interleaved.size(); ++i) {
    tie_interleaved[i] = i % 2 ? 0x0F : 0xF0;
  }

  // The later value loses when its tally is lower by one.
  std::vector<std::uint8_t> near_tie = Row(120, 0x11);
  std::fill(near_tie.begin() + 61, near_tie.end(), 0x22);

  // A three-way tie among rarer values does not beat the most frequent one.
  std::vector<std::uint8_t> majority = Row(120, 0x00);
  majority[0] = 0x01;
  majority[1] = 0x02;
  majority[119] = 0x03;

  const struct {
    const char* name;
    std::vector<std::uint8_t> row;
    std::uint8_t fill;
  } cases[] = {
      {"blank", Row(200, 0x00), 0x00},        {"all different: the last", all_different, 122},
      {"tie in halves", tie_in_halves, 0x55}, {"tie interleaved", tie_interleaved, 0x0F},
      {"near tie", near_tie, 0x11},           {"majority", majority, 0x00},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FillByte(c.row), c.fill) << c.name;
  }
}

TEST(RowRecordTest, LaysOutCountFillMapAndLiteralsInRowOrder) {
  std::vector<std::uint8_t> row = Row(120, 0x00);
  row[0] = 0x80;
  row[9] = 0xFF;
  row[119] = 0x01;
  std::array<std::uint8_t, MaxRowRecordBytes> record{};
  ASSERT_EQ(EncodeRowRecord(7, row, record), 17u + 3);

  std::array<std::uint8_t, 20> expected{};
  expected[0] = 7;      // count
  expected[1] = 0x00;   // fill byte
  expected[2] = 0x80;   // map byte 0: row byte 0
  expected[3] = 0x40;   // map byte 1: row byte 9
  expected[16] = 0x01;  // map byte 14: row byte 119
  expected[17] = 0x80;  // the literals
  expected[18] = 0xFF;
  expected[19] = 0x01;
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), record.begin()));
}

TEST(RowRecordTest, AllDifferentBytesMakeEveryByteButTheFillALiteral) {
  std::vector<std::uint8_t> row(200);
  std::iota(row.begin(), row.end(), std::uint8_t{0});
  std::array<std::uint8_t, MaxRowRecordBytes> record{};
  ASSERT_EQ(EncodeRowRecord(1, row, record), 27u + 199);
  EXPECT_EQ(record[1], 199);
  EXPECT_EQ(record[2 + 24], 0xFE);  // the last map byte: row byte 199 is the fill
  EXPECT_EQ(record[27], 0);
  EXPECT_EQ(record[27 + 198], 198);

  std::vector<std::uint8_t> decoded(200, 0xEE);
  EXPECT_EQ(DecodeRowRecord(std::span(record).first(226), decoded), 226u);
  EXPECT_EQ(decoded, row);
}

TEST(RowRecordTest, DecodingACutRecordReportsItAsIncomplete) {
  std::vector<std::uint8_t> row = Row(120, 0x00);
  row[5] = 0x12;
  row[6] = 0x34;
  std::array<std::uint8_t, MaxRowRecordBytes> record{};
  const std::size_t length = EncodeRowRecord(1, row, record);
  std::vector<std::uint8_t> decoded(120);
  for (std::size_t cut = 0; cut < length; ++cut) {
    EXPECT_EQ(DecodeRowRecord(std::span(record).first(cut), decoded), 0u) << cut;
  }
  EXPECT_EQ(DecodeRowRecord(std::span(record).first(length), decoded), length);
  EXPECT_EQ(decoded, row);
}

}  // namespace
}  // namespace formats
