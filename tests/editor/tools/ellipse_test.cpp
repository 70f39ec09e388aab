/*
 * Checks ellipse drawing at two levels: the point generator by itself, then the interactive tool
 * driven by scripted keys. The generator tests collect points through a callback and look at their
 * order, their bounds or the picture they leave under XOR. The tool tests start a key script, run
 * the tool between two cursor draws and inspect the screen. The generator's own picture serves as
 * the expected result there, so the tool test relies on the shape pinned down in the first test.
 */
#include "editor/tools/ellipse.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "editor/surface/cursor.h"
#include "editor/tools/ellipse_tool.h"
#include "fixtures/tool_fixture.h"

namespace editor::tools {
namespace {

using Picture = std::vector<std::string>;
using Points = std::vector<std::pair<int, int>>;

Points PointsOf(surface::ScreenPoint anchor, surface::ScreenPoint cursor) {
  Points points;
  EllipsePoints(anchor, cursor, [&](int x, int y) { points.emplace_back(x, y); });
  return points;
}

// The pixels left set after plotting every point by XOR, as the rubber band does.
Picture XorPicture(const Points& points, int x0, int y0, int x1, int y1) {
  std::map<std::pair<int, int>, bool> ink;
  for (const auto& point : points) ink[point] = !ink[point];
  Picture picture;
  for (int y = y0; y <= y1; ++y) {
    std::string row;
    // A pixel that was never plotted is created as false here and shows as a dot. Points outside
    // the requested window are dropped without notice, so a picture alone cannot reveal strays.
    for (int x = x0; x <= x1; ++x) row += ink[{x, y}] ? '#' : '.';
    picture.push_back(row);
  }
  return picture;
}

TEST(EllipseTest, CircleInATenPixelBlock) {
  // a = b = 5, centre (105, 55): topmost pixel (105, 50), leftmost (100, 55).
  const Points points = PointsOf({100, 50}, {110, 60});
  EXPECT_EQ(XorPicture(points, 100, 50, 110, 60), (Picture{
                                                      ".....#.....",
                                                      "..###.###..",
                                                      ".#.......#.",
                                                      ".#.......#.",
                                                      ".#.......#.",
                                                      "#.........#",
                                                      ".#.......#.",
                                                      ".#.......#.",
                                                      ".#.......#.",
                                                      "..###.###..",
                                                      ".....#.....",
                                                  }));
  // Each pixel once, so the XOR band leaves no holes; the first two are the right end.
  EXPECT_EQ(points.size(), 28u);
  // The walk starts on the centre row with the right end, then its mirror image 2a = 10 columns to
  // the left, and finishes at the top of the block.
  EXPECT_EQ(points[0], (std::pair{110, 55}));
  EXPECT_EQ(points[1], (std::pair{100, 55}));
  EXPECT_EQ(points.back(), (std::pair{105, 50}));
  // The corners may come in any order.
  EXPECT_EQ(PointsOf({110, 60}, {100, 50}), points);
}

TEST(EllipseTest, SizeLimits) {
  struct Case {
    surface::ScreenPoint anchor;
    surface::ScreenPoint cursor;
    bool drawn;
  };
  // Sizes are differences between corners, not pixel counts. The cases bracket a width of 4 to 511
  // and a height of at least 3; 512 would give a = 256, whose square, 65536, no longer fits in 16
  // bits.
  for (const Case& c : std::vector<Case>{
           {{100, 50}, {103, 60}, false},  // 3 wide
           {{100, 50}, {104, 60}, true},   // 4 wide
           {{100, 50}, {110, 52}, false},  // 2 high
           {{100, 50}, {110, 53}, true},   // 3 high
           {{0, 10}, {512, 100}, false},   // 512 wide
           {{0, 10}, {511, 100}, true},    // 511 wide
       }) {
    // A refused size shows up as an empty point list.
    EXPECT_EQ(!PointsOf(c.anchor, c.cursor).empty(), c.drawn)
        << c.anchor.x << "," << c.anchor.y << " to " << c.cursor.x << "," << c.cursor.y;
  }
}

TEST(EllipseTest, OddSizesStopShortOfTheRightAndBottomEdges) {
  // 11 x 7 block from (200, 20): a = 5, b = 3; columns 200..210, rows 20..26.
  const Points points = PointsOf({200, 20}, {211, 27});
  // Halving drops the remainder: the centre is (205, 23), so the extremes are 205 + 5 = 210 and 23
  // + 3 = 26, one short of the corner at (211, 27).
  int right = 0;
  int bottom = 0;
  for (const auto& [x, y] : points) {
    right = std::max(right, x);
    bottom = std::max(bottom, y);
  }
  EXPECT_EQ(right, 210);
  EXPECT_EQ(bottom, 26);
  // The widest ellipse: a = 255, whose squares still fit in 16 bits; a flat one with b = 1.
  EXPECT_EQ(XorPicture(PointsOf({0, 0}, {511, 3}), 0, 0, 510, 2).size(), 3u);
  // Here b = 45 and the centre is (255, 145). Each point is tested directly because XorPicture
  // would hide one outside its window.
  const Points wide = PointsOf({0, 100}, {511, 190});
  for (const auto& [x, y] : wide) {
    EXPECT_GE(x, 0);
    EXPECT_LE(x, 510);
    EXPECT_GE(y, 100);
    EXPECT_LE(y, 190);
  }
}

class CircleToolTest : public testing::ToolTest {};

TEST_F(CircleToolTest, MarksABlockAndDrawsTheEllipseOnce) {
  // Step 1 x 1: anchor at (320, 96), block 10 x 10 to (330, 106).
  std::string script = "F10 Enter";
  for (int i = 0; i < 10; ++i) script += " Right Down";
  Start(script + " Enter Esc");
  // The cursor is on the screen when the tool starts, and the matching call afterwards takes it
  // off, so only the tool's ink is left to count.
  surface::DrawCursor(editor());
  CircleTool(editor());
  surface::DrawCursor(editor());
  EXPECT_EQ(ScreenPicture(320, 96, 330, 106),
            XorPicture(PointsOf({320, 96}, {330, 106}), 320, 96, 330, 106));
  // Counts the whole screen, which catches ink outside the compared window; a 10 x 10 block gives
  // 28 pixels, as in the generator test.
  EXPECT_EQ(ScreenInk(), 28);
  EXPECT_TRUE(editor().files.drawing_modified);
  EXPECT_EQ(editor().surface.drawing.plot_mode, surface::PlotMode::Xor);
  EXPECT_TRUE(StatusShows(0, "CIRCULO:  Defina bloco "));
}

TEST_F(CircleToolTest, MixingDecidesBetweenInvertingAndSetting) {
  std::string script = "F10 Enter";
  for (int i = 0; i < 10; ++i) script += " Right Down";
  script += " Enter Esc";
  for (const char mixing : {'M', 'S'}) {
    Start(script);
    // The filled area encloses the whole block from (320, 96) to (330, 106), so every ellipse
    // pixel lands on ink. Refilling on each pass covers the outline cut by the previous one.
    FillScreen(310, 90, 340, 110);
    editor().surface.cursor.mixing = mixing;
    surface::DrawCursor(editor());
    CircleTool(editor());
    surface::DrawCursor(editor());
    // Over ink, "M" cuts the ellipse out as white; "S" leaves the area solid.
    EXPECT_EQ(ScreenPixel(325, 96), mixing == 'S') << mixing;
    // The centre is not on the outline, so it keeps its ink in both modes.
    EXPECT_TRUE(ScreenPixel(325, 101)) << mixing;
  }
}

TEST_F(CircleToolTest, EscInTheSecondPhaseLeavesNothing) {
  // The block is 6 x 4 when the first Esc arrives, large enough to yield points, so a rubber band
  // left behind would show up as ink.
  Start("F10 Enter Right Right Right Right Right Right Down Down Down Down Esc Esc");
  surface::DrawCursor(editor());
  CircleTool(editor());
  surface::DrawCursor(editor());
  EXPECT_EQ(ScreenInk(), 0);
  EXPECT_FALSE(editor().files.drawing_modified);
}

}  // namespace
}  // namespace editor::tools
