#include "editor/tools/line_raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace editor::tools {
namespace {

// Counts how often each pixel is plotted, so a picture shows both the pixels a line covers and
// those it plots twice (which cancel in the XOR rubber band).
struct PlotCounter {
  std::map<std::pair<int, int>, int> counts;
  std::vector<std::pair<int, int>> order;

  void operator()(int x, int y) {
    ++counts[{x, y}];
    order.emplace_back(x, y);
  }

  // Rows 0..height-1, columns 0..width-1: "." not plotted, "#" once, "2" twice or more. Every
  // plot must fall inside the picture.
  std::vector<std::string> Picture(int width, int height) const {
    std::vector<std::string> rows(height, std::string(width, '.'));
    for (const auto& [pixel, count] : counts) {
      const auto [x, y] = pixel;
      EXPECT_TRUE(x >= 0 && x < width && y >= 0 && y < height) << x << "," << y;
      if (x >= 0 && x < width && y >= 0 && y < height) rows[y][x] = count == 1 ? '#' : '2';
    }
    return rows;
  }
};

PlotCounter Draw(LineEnds line, LineStyle style) {
  PlotCounter counter;
  RasteriseStyledLine(line, style, counter);
  return counter;
}

// A horizontal x-major line from (1, 3) to (16, 3): the counter k is 17 - x, so the patterns
// start at the right-hand end.
struct StylePicture {
  LineStyle style;
  std::vector<std::string> rows;
};

TEST(LineRaster, EveryStyleAlongAHorizontalLine) {
  const std::vector<StylePicture> cases = {
      {LineStyle::Fina,
       {"..................", "..................", "..................", ".################.",
        "..................", "..................", "..................", ".................."}},
      {LineStyle::Media,
       {"..................", "..................", "..................", ".################.",
        ".################.", "..................", "..................", ".................."}},
      {LineStyle::Grossa,
       {"..................", "..................", ".################.", ".################.",
        ".################.", "..................", "..................", ".................."}},
      // k = 3, 6, 9, 12, 15
      {LineStyle::Pontilhada,
       {"..................", "..................", "..................", "..#..#..#..#..#...",
        "..................", "..................", "..................", ".................."}},
      // k mod 12 <= 5: k = 1..5 and 12..16
      {LineStyle::Tracejada,
       {"..................", "..................", "..................", ".#####......#####.",
        "..................", "..................", "..................", ".................."}},
      // k mod 13 <= 5 or = 9: k = 1..5, 9, 13..16
      {LineStyle::TracoPonto,
       {"..................", "..................", "..................", ".####...#...#####.",
        "..................", "..................", "..................", ".................."}},
      // the head at d = 2..5 columns from the end point (x = 14..11)
      {LineStyle::SetaUnica,
       {"..................", "...........##.....", "...........####...", ".################.",
        ".################.", "...........####...", "...........##.....", ".................."}},
      {LineStyle::SetaDupla,
       {"..................", ".....##....##.....", "...####....####...", ".################.",
        ".################.", "...####....####...", ".....##....##.....", ".................."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    EXPECT_EQ(Draw({1, 3, 16, 3}, c.style).Picture(18, 8), c.rows);
  }
}

// A vertical y-major line from (4, 1) to (4, 11): k is 12 - y, so the patterns start at the
// bottom end. Columns 0..8, rows 0..12.
TEST(LineRaster, EveryStyleAlongAVerticalLine) {
  const std::vector<StylePicture> cases = {
      {LineStyle::Fina,
       {".........", "....#....", "....#....", "....#....", "....#....", "....#....", "....#....",
        "....#....", "....#....", "....#....", "....#....", "....#....", "........."}},
      // one more row below the lower end
      {LineStyle::Media,
       {".........", "...###...", "...###...", "...###...", "...###...", "...###...", "...###...",
        "...###...", "...###...", "...###...", "...###...", "...###...", "...###..."}},
      // one more row at each end
      {LineStyle::Grossa,
       {"..#####..", "..#####..", "..#####..", "..#####..", "..#####..", "..#####..", "..#####..",
        "..#####..", "..#####..", "..#####..", "..#####..", "..#####..", "..#####.."}},
      // k even: rows 10, 8, 6, 4, 2
      {LineStyle::Pontilhada,
       {".........", ".........", "....#....", ".........", "....#....", ".........", "....#....",
        ".........", "....#....", ".........", "....#....", ".........", "........."}},
      // k mod 6 <= 2: k = 1, 2 and 6..8
      {LineStyle::Tracejada,
       {".........", ".........", ".........", ".........", "....#....", "....#....", "....#....",
        ".........", ".........", ".........", "....#....", "....#....", "........."}},
      // k mod 9 <= 3 or = 6: k = 1..3, 6 and 9..11
      {LineStyle::TracoPonto,
       {".........", "....#....", "....#....", "....#....", ".........", ".........", "....#....",
        ".........", ".........", "....#....", "....#....", "....#....", "........."}},
      // the head at d = 1..3 rows above the end point, the span without its extra row
      {LineStyle::SetaUnica,
       {".........", "...###...", "...###...", "...###...", "...###...", "...###...", "...###...",
        "...###...", "#########", ".#######.", "..#####..", "...###...", "........."}},
      {LineStyle::SetaDupla,
       {".........", "...###...", "..#####..", ".#######.", "#########", "...###...", "...###...",
        "...###...", "#########", ".#######.", "..#####..", "...###...", "........."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    EXPECT_EQ(Draw({4, 1, 4, 11}, c.style).Picture(9, 13), c.rows);
  }
}

// A slope of 3/10: the row is the tenths value rounded up only from a remainder of 6, so the
// half-way columns x = 5 (1.5) and the like stay on the lower row.
TEST(LineRaster, SlopedLinesRoundTenthsAboveFive) {
  EXPECT_EQ(Draw({0, 0, 10, 3}, LineStyle::Fina).Picture(11, 4),
            (std::vector<std::string>{"##.........", "..####.....", "......###..", ".........##"}));
  EXPECT_EQ(Draw({0, 0, 3, 10}, LineStyle::Fina).Picture(4, 11),
            (std::vector<std::string>{"#...", "#...", ".#..", ".#..", ".#..", ".#..", "..#.",
                                      "..#.", "..#.", "...#", "...#"}));
  // A diagonal is y-major (dx is not greater than dy).
  EXPECT_EQ(Draw({1, 0, 4, 3}, LineStyle::Media).Picture(6, 5),
            (std::vector<std::string>{"###...", ".###..", "..###.", "...###", "...###"}));
}

// The heads of a short double arrow overlap: the doubly plotted pixels show as "2", and cancel
// in the XOR rubber band, while the final line (ORed) is solid.
TEST(LineRaster, ShortDoubleArrowPlotsTheOverlapTwice) {
  EXPECT_EQ(Draw({1, 3, 7, 3}, LineStyle::SetaDupla).Picture(9, 8),
            (std::vector<std::string>{".........", "..##.##..", "..#222#..", ".#######.",
                                      ".#######.", "..#222#..", "..##.##..", "........."}));
}

TEST(LineRaster, PatternsArePhasedFromTheEndPoint) {
  // Style 4 from (100, 50) to (110, 50): k = 3, 6, 9 are x = 108, 105, 102, in that order.
  PlotCounter dotted = Draw({100, 50, 110, 50}, LineStyle::Pontilhada);
  EXPECT_EQ(dotted.order, (std::vector<std::pair<int, int>>{{108, 50}, {105, 50}, {102, 50}}));

  // The same line drawn the other way round: k counts from x = 100.
  PlotCounter reversed = Draw({110, 50, 100, 50}, LineStyle::Pontilhada);
  EXPECT_EQ(reversed.order, (std::vector<std::pair<int, int>>{{102, 50}, {105, 50}, {108, 50}}));

  // The trail's one-pixel steps with style 4: right gives k = 1, 2 and plots nothing; down
  // plots only the previous position (k = 2).
  EXPECT_TRUE(Draw({10, 10, 11, 10}, LineStyle::Pontilhada).order.empty());
  EXPECT_EQ(Draw({10, 10, 10, 11}, LineStyle::Pontilhada).order,
            (std::vector<std::pair<int, int>>{{10, 10}}));

  // A 21-pixel style-5 segment starts with a 5-pixel dash at its end point.
  PlotCounter dashed = Draw({0, 0, 20, 0}, LineStyle::Tracejada);
  EXPECT_EQ(dashed.Picture(21, 1), (std::vector<std::string>{"....######......#####"}));
}

TEST(LineRaster, EdgeCases) {
  // A vertical style-2 line from (10, 10) to (10, 20) covers columns 9..11, rows 10..21; a
  // style-3 line columns 8..12, rows 9..21; each pixel once.
  struct Box {
    LineStyle style;
    int x0, x1, y0, y1;
  };
  for (const Box& box :
       {Box{LineStyle::Media, 9, 11, 10, 21}, Box{LineStyle::Grossa, 8, 12, 9, 21}}) {
    SCOPED_TRACE(static_cast<int>(box.style));
    PlotCounter counter = Draw({10, 10, 10, 20}, box.style);
    std::map<std::pair<int, int>, int> expected;
    for (int y = box.y0; y <= box.y1; ++y)
      for (int x = box.x0; x <= box.x1; ++x) expected[{x, y}] = 1;
    EXPECT_EQ(counter.counts, expected);
  }
  // Coinciding points draw nothing in any style.
  for (int style = 1; style <= 8; ++style)
    EXPECT_TRUE(Draw({5, 5, 5, 5}, static_cast<LineStyle>(style)).order.empty()) << style;
}

// A window only spares the steps that would plot outside it: inside it, every style plots the
// same pixels in the same order as without one, its pattern phased from the end point. Lines
// from a seeded generator, many reaching far beyond the window, some ending inside it.
TEST(LineRaster, AWindowKeepsEveryPixelInsideIt) {
  std::mt19937 random(20);
  std::uniform_int_distribution<int> far(-700, 700);
  std::uniform_int_distribution<int> near(-20, 60);
  std::uniform_int_distribution<int> style_number(1, 8);
  const RasterWindow window{0, 39, 0, 19};
  const auto inside = [&](std::pair<int, int> pixel) {
    return pixel.first >= window.x_min && pixel.first <= window.x_max &&
           pixel.second >= window.y_min && pixel.second <= window.y_max;
  };
  for (int run = 0; run < 1500; ++run) {
    auto coordinate = [&] { return run % 3 == 0 ? near(random) : far(random); };
    const LineEnds line{coordinate(), coordinate(), coordinate(), coordinate()};
    const auto style = static_cast<LineStyle>(style_number(random));
    SCOPED_TRACE(::testing::Message() << line.xs << "," << line.ys << " " << line.xe << ","
                                      << line.ye << " style " << static_cast<int>(style));
    PlotCounter whole = Draw(line, style);
    PlotCounter windowed;
    RasteriseStyledLine(line, style, windowed, window);
    std::vector<std::pair<int, int>> expected;
    std::copy_if(whole.order.begin(), whole.order.end(), std::back_inserter(expected), inside);
    std::vector<std::pair<int, int>> kept;
    std::copy_if(windowed.order.begin(), windowed.order.end(), std::back_inserter(kept), inside);
    ASSERT_EQ(kept, expected);
    // What is walked stays close to the window: a step's own column (x-major), or its row, one
    // beyond the window, and the span a row beyond that at the line's ends (y-major).
    for (const auto& [x, y] : windowed.order) {
      const bool x_major = std::abs(line.xe - line.xs) > std::abs(line.ye - line.ys);
      if (x_major) {
        ASSERT_TRUE(x >= window.x_min && x <= window.x_max) << x;
      } else {
        ASSERT_TRUE(y >= window.y_min - 2 && y <= window.y_max + 2) << y;
      }
    }
  }
}

}  // namespace
}  // namespace editor::tools
