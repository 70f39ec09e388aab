#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "editor/surface/cursor.h"
#include "editor/text/alphabet.h"
#include "editor/text/dimension_label.h"
#include "editor/text/dimension_text.h"
#include "editor/text/font_area.h"
#include "test_font.h"
#include "fixtures/tool_fixture.h"

namespace editor::text {
namespace {

using Points = std::set<std::pair<int, int>>;

// A 3 x 4 alphabet whose "L" is a bottom row and a left column, and a second 2 x 2 alphabet.
std::vector<std::uint8_t> LabelFont(char count = '2') {
  testing::TestAlphabet big{3, 4, {}};
  big.glyphs['L'] = {0xF, 0x1, 0x1};
  testing::TestAlphabet small{2, 2, {}};
  small.glyphs['L'] = {0x3, 0x3};
  return testing::MakeFontFile(count, {big, small});
}

Points Trace(std::string_view label, int direction, surface::ScreenPoint pen,
             surface::ClipWindow clip = {}) {
  const std::vector<std::uint8_t> font = LabelFont();
  TextState text;
  SelectAlphabet(text, font);
  Points points;
  TraceLabel(text, font, label, direction, pen, clip,
             [&points](int x, int y) { points.emplace(x, y); });
  return points;
}

TEST(DimensionLabelTest, FourDirectionsTurnTheGlyphAboutThePen) {
  const surface::ScreenPoint pen{100, 50};
  // Bit r of column c lands at: 1 (x + c, y - r + 1); 2 (x - r + 1, y - c);
  // 3 (x - c, y + r - 1); 4 (x + r - 1, y + c).
  EXPECT_EQ(Trace("L", 1, pen),
            (Points{{100, 50}, {100, 49}, {100, 48}, {100, 47}, {101, 50}, {102, 50}}));
  EXPECT_EQ(Trace("L", 2, pen),
            (Points{{100, 50}, {99, 50}, {98, 50}, {97, 50}, {100, 49}, {100, 48}}));
  EXPECT_EQ(Trace("L", 3, pen),
            (Points{{100, 50}, {100, 51}, {100, 52}, {100, 53}, {99, 50}, {98, 50}}));
  EXPECT_EQ(Trace("L", 4, pen),
            (Points{{100, 50}, {101, 50}, {102, 50}, {103, 50}, {100, 51}, {100, 52}}));
  // Characters follow at the fixed pitch W, without a gap.
  EXPECT_TRUE(Trace("LL", 1, pen).contains({103, 47}));
  EXPECT_EQ(NextDirection(NextDirection(NextDirection(NextDirection(1)))), 1);
}

TEST(DimensionLabelTest, TheClipWindowsEdgeEndsTheLabel) {
  surface::ClipWindow clip;
  clip.x_max = 104;
  // Columns at 100..103 fit; the step to 104 reaches the edge, so the second "L" loses its
  // last two columns and nothing else is drawn.
  const Points points = Trace("LLL", 1, {100, 50}, clip);
  EXPECT_TRUE(points.contains({103, 47}));
  EXPECT_FALSE(points.contains({104, 50}));
  int right = 0;
  for (const auto& point : points) right = std::max(right, point.first);
  EXPECT_EQ(right, 103);
  clip = {};
  clip.y_min = 48;
  EXPECT_EQ(Trace("L", 2, {100, 50}, clip),
            (Points{{100, 50}, {99, 50}, {98, 50}, {97, 50}, {100, 49}}));
}

TEST(DimensionLabelTest, OpaqueBlockCornerIsClampedToTheClipWindow) {
  const std::vector<std::uint8_t> font = LabelFont();
  TextState text;
  SelectAlphabet(text, font);
  const surface::ClipWindow clip;
  struct Case {
    int direction;
    std::size_t chars;
    surface::ScreenPoint cursor, corner;
  };
  const Case cases[] = {
      {1, 2, {100, 50}, {106, 46}}, {2, 2, {100, 50}, {96, 44}}, {3, 2, {100, 50}, {94, 54}},
      {4, 2, {100, 50}, {104, 56}}, {1, 2, {636, 2}, {639, 0}},  {3, 2, {3, 189}, {0, 191}},
      {1, 0, {100, 50}, {100, 46}},  // an empty label clears one column
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OpaqueBlockCorner(text, c.chars, c.direction, c.cursor, clip), c.corner)
        << c.direction << " " << c.cursor.x;
  }
}

class DimensionToolTest : public tools::testing::ToolTest {
 protected:
  void Run(std::string_view script, char mixing) {
    Start(script);
    testing::InstallFont(editor(), LabelFont());
    FillScreen(300, 80, 340, 100);
    editor().surface.cursor.target = {310, 90};
    editor().surface.cursor.drawn = {310, 90};
    editor().surface.cursor.mixing = mixing;
    surface::DrawCursor(editor());
    DimensionTextTool(editor());
    surface::DrawCursor(editor());
  }
};

TEST_F(DimensionToolTest, MixingShowsTheLabelInvertedAndSetLaysItOnAClearedBlock) {
  // "L" typed, F2 to the second alphabet and back (a two-alphabet font), fixed, then Esc.
  Run("Enter \"L\" Enter F2 F2 Enter Esc", 'M');
  EXPECT_TRUE(editor().files.drawing_modified);
  EXPECT_FALSE(ScreenPixel(310, 90)) << "the ink inverted";
  EXPECT_FALSE(ScreenPixel(310, 87));
  EXPECT_TRUE(ScreenPixel(311, 89)) << "the fill between the strokes";
  EXPECT_TRUE(ScreenPixel(313, 90)) << "past the label";

  Run("Enter \"L\" Enter Enter Esc", 'S');
  // The block from (310, 90) to (313, 86) is cleared and the label drawn on it.
  EXPECT_TRUE(ScreenPixel(310, 90) && ScreenPixel(310, 87) && ScreenPixel(312, 90));
  EXPECT_FALSE(ScreenPixel(311, 89) || ScreenPixel(313, 90) || ScreenPixel(313, 86));
  EXPECT_TRUE(ScreenPixel(314, 90) && ScreenPixel(310, 85));

  // Esc while placing leaves the screen as it was.
  Run("Enter \"L\" Enter F3 Esc Esc", 'M');
  EXPECT_TRUE(ScreenPixel(310, 90) && ScreenPixel(309, 90));
}

}  // namespace
}  // namespace editor::text
