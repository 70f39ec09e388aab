#include "curvegen/record_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "curvegen/messages.h"
#include "curvegen/segment_smoother.h"
#include "formats/symbol_record.h"
#include "tests/curvegen/working_record.h"

namespace curvegen {
namespace {

using formats::SymbolEntry;
using test::Entries;
using test::RecordFromEntries;
using test::Segment;
using test::WorkingRecord;

constexpr std::uint16_t Polygon = 0;
constexpr std::uint16_t Smoothed = 1;

struct Built {
  BuildResult result;
  std::vector<std::uint8_t> record;  // the output, cut to the record's size when stored
};

Built Build(const std::vector<std::uint8_t>& input, std::size_t room = 0x4000) {
  Built built;
  built.record.assign(room, 0xEE);
  built.result = BuildStoredRecord(input, built.record);
  if (built.result.end == BuildEnd::Stored) built.record.resize(built.result.record_bytes);
  return built;
}

std::vector<SymbolEntry> Stored(const std::vector<Segment>& segments) {
  Built built = Build(WorkingRecord("CURVA", segments));
  EXPECT_EQ(built.result.end, BuildEnd::Stored) << built.result.message;
  return built.result.end == BuildEnd::Stored ? Entries(built.record) : std::vector<SymbolEntry>{};
}

TEST(RecordBuilderTest, PolygonIsCopiedUnchangedWithItsBoundingBox) {
  const std::vector<SymbolEntry> points = {{500, 1000}, {31950, 9550}, {0, 4000}, {700, 0}};
  const auto input = WorkingRecord("TRIANGULO", {{Polygon, points}});
  Built built = Build(input);
  ASSERT_EQ(built.result.end, BuildEnd::Stored);
  EXPECT_EQ(built.result.record_bytes, formats::SymbolRecordBytes(4));
  EXPECT_EQ(Entries(built.record), points);
  EXPECT_TRUE(std::equal(input.begin(), input.begin() + 14, built.record.begin()));  // marker, name
  EXPECT_EQ(formats::SymbolFormatMarker(built.record), formats::CurrentFormatMarker);
  EXPECT_EQ(formats::SymbolSmoothingType(built.record), 0);
  EXPECT_EQ(formats::ReadSymbolBox(built.record), (formats::SymbolBox{0, 0, 31950, 9550}));
}

TEST(RecordBuilderTest, SmoothedTwoPointSegmentStaysStraight) {
  EXPECT_EQ(Stored({{Smoothed, {{100, 200}, {9000, 4000}}}}),
            (std::vector<SymbolEntry>{{100, 200}, {9000, 4000}}));
}

TEST(RecordBuilderTest, SmoothedThreePointsGiveTenExtraPointsPerPiece) {
  const std::vector<SymbolEntry> marked = {{1000, 1000}, {3000, 4000}, {6000, 1500}};
  auto entries = Stored({{Smoothed, marked}});
  ASSERT_EQ(entries.size(), 23u);
  EXPECT_EQ(entries[0], marked[0]);
  EXPECT_EQ(entries[11], marked[1]);
  EXPECT_EQ(entries[22], marked[2]);
  // A smooth arch: it runs left to right and bulges outwards, every extra point lying beyond
  // the chord of its piece (further down than the straight line would be).
  for (std::size_t i = 1; i < entries.size(); ++i) EXPECT_GT(entries[i].x, entries[i - 1].x) << i;
  for (std::size_t i = 1; i < 22; ++i) {
    if (i == 11) continue;
    const SymbolEntry a = marked[i / 11], b = marked[i / 11 + 1];
    const double chord_y = a.y + (static_cast<double>(b.y) - a.y) * (entries[i].x - a.x) /
                                     (static_cast<double>(b.x) - a.x);
    EXPECT_GT(entries[i].y, chord_y + 100) << i;
  }
}

TEST(RecordBuilderTest, MixedSegmentsCountPointsAndSeparators) {
  const std::vector<Segment> segments = {
      {Smoothed, {{1000, 1000}, {2000, 3000}, {3000, 1000}, {4000, 3000}}},
      {Polygon, {{5000, 1000}, {6000, 2000}, {7000, 1000}}},
      {Smoothed, {{8000, 1000}, {9000, 2000}, {10000, 1000}, {11000, 2000}, {12000, 1000}}},
  };
  auto entries = Stored(segments);
  ASSERT_EQ(entries.size(), 84u);  // 34 + 1 + 3 + 1 + 45
  // Separators are stored with a zero type, whatever type they carried in.
  EXPECT_EQ(entries[34], SymbolEntry::Separator(0));
  EXPECT_EQ(entries[38], SymbolEntry::Separator(0));
  EXPECT_EQ(std::vector<SymbolEntry>(entries.begin() + 35, entries.begin() + 38),
            segments[1].points);
  EXPECT_EQ(entries[39], segments[2].points[0]);
  EXPECT_EQ(entries[83], segments[2].points[4]);
}

TEST(RecordBuilderTest, EvenlySpacedCollinearPointsFollowTheLineExactly) {
  // Equal steps along a line: every tangent is the line's direction and each piece is the chord,
  // so the extra points are the chord's elevenths, rounded.
  auto entries = Stored({{Smoothed, {{100, 500}, {1100, 500}, {2100, 500}}}});
  ASSERT_EQ(entries.size(), 23u);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].x, static_cast<std::uint16_t>(std::lround(100 + 1000.0 * i / 11))) << i;
    EXPECT_EQ(entries[i].y, 500) << i;
  }
}

TEST(RecordBuilderTest, RepeatedAndCollinearPointsStayOnTheLine) {
  auto entries =
      Stored({{Smoothed, {{100, 700}, {2100, 700}, {2100, 700}, {2600, 700}, {8000, 700}}}});
  ASSERT_EQ(entries.size(), 45u);
  for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i].y, 700) << i;
  EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(),
                             [](SymbolEntry a, SymbolEntry b) { return a.x < b.x; }));
  // The piece between the two equal points has zero length: all its samples are that point.
  for (std::size_t i = 11; i <= 22; ++i) EXPECT_EQ(entries[i], (SymbolEntry{2100, 700})) << i;
}

TEST(RecordBuilderTest, ClosedSquareClosesSmoothly) {
  const std::vector<SymbolEntry> square = {
      {2000, 2000}, {6000, 2000}, {6000, 6000}, {2000, 6000}, {2000, 2000}};
  // A quarter turn about the centre maps each side of the square onto the next.
  auto turn = [](SymbolEntry p) {
    return SymbolEntry{static_cast<std::uint16_t>(8000 - p.y), p.x};
  };
  auto closed = Stored({{Smoothed, square}});
  ASSERT_EQ(closed.size(), 45u);
  // The pieces at the closing point are shaped like every other: the curve runs through the
  // corner where it started as through any other corner.
  for (std::size_t i = 0; i + 11 < closed.size(); ++i) {
    EXPECT_EQ(closed[i + 11], turn(closed[i])) << i;
  }
  // An open square, with the same points, starts and ends differently.
  auto open = Stored({{Smoothed, {square.begin(), square.end() - 1}}});
  ASSERT_EQ(open.size(), 34u);
  EXPECT_NE(open[12], turn(open[1]));
}

TEST(RecordBuilderTest, OvershootPastTheLeftEdgeIsRefused) {
  // A sharp turn near the left edge swings the curve further left than its marked points.
  auto shape = [](std::uint16_t shift) {
    return std::vector<SymbolEntry>{{static_cast<std::uint16_t>(6000 + shift), 1000},
                                    {static_cast<std::uint16_t>(100 + shift), 1500},
                                    {static_cast<std::uint16_t>(100 + shift), 6000}};
  };
  Built shifted = Build(WorkingRecord("X", {{Smoothed, shape(1000)}}));
  ASSERT_EQ(shifted.result.end, BuildEnd::Stored);
  ASSERT_LT(formats::ReadSymbolBox(shifted.record).min_x, 1000 - 1);  // would pass below 0
  Built built = Build(WorkingRecord("X", {{Smoothed, shape(0)}}));
  EXPECT_EQ(built.result.end, BuildEnd::Message);
  EXPECT_EQ(built.result.message, OutOfAreaMessage);
}

TEST(RecordBuilderTest, PolygonPointOutsideTheAreaIsRefused) {
  for (SymbolEntry outside :
       {SymbolEntry{31951, 100}, SymbolEntry{100, 9551}, SymbolEntry{0x8000, 100}}) {
    Built built = Build(WorkingRecord("X", {{Polygon, {{100, 100}, outside}}}));
    EXPECT_EQ(built.result.message, OutOfAreaMessage) << outside.x << "," << outside.y;
  }
}

TEST(RecordBuilderTest, BadSegmentationIsRefused) {
  const SymbolEntry p{100, 100}, q{200, 200}, sep = SymbolEntry::Separator(0);
  const std::vector<std::vector<SymbolEntry>> cases = {
      {},                      // no entries at all
      {p},                     // a single point
      {sep, p, q},             // separator first
      {p, q, sep, sep, p, q},  // two separators in a row
      {p, q, sep},             // empty last segment
      {p, q, sep, p},          // one-point last segment
  };
  for (std::size_t c = 0; c < cases.size(); ++c) {
    Built built = Build(RecordFromEntries("X", 0, cases[c]));
    EXPECT_EQ(built.result.end, BuildEnd::Message) << c;
    EXPECT_EQ(built.result.message, SegmentationMessage) << c;
  }
}

TEST(RecordBuilderTest, UnderscoresTwoApartInTheHeaderEndSilently) {
  Built built = Build(RecordFromEntries("A_B_", 0, {{100, 100}, {200, 200}}));
  EXPECT_EQ(built.result.end, BuildEnd::Silent);
}

TEST(RecordBuilderTest, ClosedTwoPointSegmentAsksForEstima) {
  for (std::uint16_t type : {Polygon, Smoothed}) {
    Built built = Build(WorkingRecord(
        "X", {{Smoothed, {{100, 100}, {500, 100}, {900, 900}}}, {type, {{300, 300}, {300, 300}}}}));
    EXPECT_EQ(built.result.end, BuildEnd::Estima) << type;
  }
}

TEST(RecordBuilderTest, RecordNeverRunsPastTheOutput) {
  const auto input = WorkingRecord("X", {{Smoothed, {{100, 100}, {500, 2000}, {900, 100}}}});
  const std::size_t size = formats::SymbolRecordBytes(23);
  for (std::size_t room : {std::size_t{0}, std::size_t{27}, size - 1}) {
    std::vector<std::uint8_t> output(room + 16, 0xEE);
    BuildResult result = BuildStoredRecord(input, std::span(output).first(room));
    EXPECT_EQ(result.message, AreaFullMessage) << room;
    EXPECT_TRUE(std::all_of(output.begin() + room, output.end(), [](auto b) { return b == 0xEE; }));
  }
  EXPECT_EQ(Build(input, size).result.end, BuildEnd::Stored);
}

TEST(RecordBuilderTest, SegmentLongerThanTheWorkingArraysIsRefused) {
  std::vector<SymbolEntry> points(MaxSegmentPoints + 1);
  for (std::size_t i = 0; i < points.size(); ++i) {
    points[i] = {static_cast<std::uint16_t>(i * 7), static_cast<std::uint16_t>(i % 2 * 100)};
  }
  Built too_long = Build(WorkingRecord("X", {{Polygon, points}}), 0x10000);
  EXPECT_EQ(too_long.result.message, SegmentTooLongMessage);
  points.pop_back();
  // The longest segment exactly fills a 16,384-byte points area.
  Built longest = Build(WorkingRecord("X", {{Polygon, points}}), 0x4000);
  ASSERT_EQ(longest.result.end, BuildEnd::Stored);
  EXPECT_EQ(longest.result.record_bytes, 0x4000u);
}

TEST(EstimateOuterPointsTest, OpenSegmentWrapsAsSixteenBitValues) {
  // X = 0, 31950, 0: the next value 3*0 - 3*31950 + 0 = -95850 wraps to -30314; the one after,
  // 3*(-30314) - 3*0 + 31950 = -58992, wraps to 6544.
  std::vector<std::int16_t> x = {9, 9, 0, 31950, 0, 9, 9};
  ASSERT_TRUE(EstimateOuterPoints(x, 3, false));
  EXPECT_EQ(x[5], -30314);
  EXPECT_EQ(x[6], 6544);
  EXPECT_EQ(x[1], -30314);
  EXPECT_EQ(x[0], 6544);
}

TEST(EstimateOuterPointsTest, ClosedSegmentGoesAroundTheClosingPoint) {
  std::vector<std::int16_t> x = {0, 0, 10, 20, 30, 40, 10, 0, 0};
  ASSERT_TRUE(EstimateOuterPoints(x, 5, true));
  EXPECT_EQ(x, (std::vector<std::int16_t>{30, 40, 10, 20, 30, 40, 10, 20, 30}));
  std::vector<std::int16_t> pair = {1, 2, 7, 7, 3, 4};
  EXPECT_FALSE(EstimateOuterPoints(pair, 2, true));
}

}  // namespace
}  // namespace curvegen
