#include "editor/tools/paint_tool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/surface/cursor.h"
#include "editor/surface/screen_window.h"
#include "editor/tools/hatch_patterns.h"
#include "fixtures/tool_fixture.h"

namespace editor::tools {
namespace {

using Picture = std::vector<std::string>;

// A closed rectangle outline from (300, 80) to (340, 112) round the cursor's home (320, 96),
// drawn on the screen and stored in the panel.
class PaintToolTest : public testing::ToolTest {
 protected:
  void Run(std::string_view script) {
    Start(script);
    FillScreen(300, 80, 340, 80);
    FillScreen(300, 112, 340, 112);
    FillScreen(300, 80, 300, 112);
    FillScreen(340, 80, 340, 112);
    surface::StoreScreen(editor());
    surface::DrawCursor(editor());
    PaintTool(editor());
    surface::DrawCursor(editor());
  }
  static constexpr int OutlineInk = 2 * 41 + 2 * 31;
  static constexpr int InsideInk = 39 * 31;
  // True when every pixel inside the outline, on the panel or the screen, is `ink`.
  bool InsideIs(bool on_panel, bool ink) {
    for (int y = 81; y <= 111; ++y)
      for (int x = 301; x <= 339; ++x)
        if ((on_panel ? PanelPixel(x, y) : ScreenPixel(x, y)) != ink) return false;
    return true;
  }
};

TEST_F(PaintToolTest, EnterConfirmsTheFillIntoThePanel) {
  Run("Enter Enter Esc");
  EXPECT_EQ(ScreenInk(), OutlineInk + InsideInk);
  EXPECT_TRUE(InsideIs(true, true));
  EXPECT_FALSE(PanelPixel(299, 96));
  EXPECT_TRUE(editor().files.drawing_modified);
}

TEST_F(PaintToolTest, EscAbandonsTheFill) {
  Run("Enter Esc Esc");
  EXPECT_EQ(ScreenInk(), OutlineInk);
  EXPECT_TRUE(InsideIs(false, false));
  EXPECT_TRUE(InsideIs(true, false));
}

TEST_F(PaintToolTest, EnterOnInkWaitsForAnotherStartPoint) {
  // The first Enter is on the outline (step 20: two steps left of 320 is 300).
  Run("Left Enter Esc");
  EXPECT_EQ(ScreenInk(), OutlineInk);
  EXPECT_TRUE(StatusShows(0, "PINTAR:  [ENTER]-Marcar inicio  [ESC]-Abandonar"));
  Run("Left Enter Right Enter Enter Esc");
  EXPECT_EQ(ScreenInk(), OutlineInk + InsideInk);
}

TEST_F(PaintToolTest, HatchReplacesTheSolidFillAndTheSecondChoiceWins) {
  // F2, Right, Enter: choice 1 (grey); then F2, Down, Enter from there: choice 13.
  Run("Enter F2 Right Enter F2 Down Enter Enter Esc");
  const HatchSelection selection = HatchSelectionOf(13);
  for (int y = 0; y < 192; ++y) {
    for (int x = 0; x < 640; ++x) {
      const bool outline = (y == 80 || y == 112) && x >= 300 && x <= 340;
      const bool side = (x == 300 || x == 340) && y >= 80 && y <= 112;
      const bool inside = x > 300 && x < 340 && y > 80 && y < 112;
      const std::uint16_t word = HatchWord(selection, y % 8);
      const std::uint8_t byte = (x / 8) % 2 == 0 ? word & 0xFF : word >> 8;
      const bool pattern = (byte & (0x80 >> (x % 8))) != 0;
      ASSERT_EQ(ScreenPixel(x, y), outline || side || (inside && pattern)) << x << "," << y;
      ASSERT_EQ(PanelPixel(x, y), ScreenPixel(x, y)) << x << "," << y;
    }
  }
}

TEST_F(PaintToolTest, InvertedHatchChoice) {
  // Down twice and Right eight times from choice 0: choice 32, pattern 16 inverted.
  Run("Enter F2 Down Down Right Right Right Right Right Right Right Right Enter Enter Esc");
  EXPECT_EQ(HatchSelectionOf(32), (HatchSelection{16, 0xFFFF}));
  // Pattern 16 row 3 is 00 00: the inverse is solid there.
  for (int x = 301; x <= 339; ++x) EXPECT_TRUE(ScreenPixel(x, 83)) << x;
  // Row 0 is 03 03: the inverse leaves the last two pixels of each byte blank.
  EXPECT_FALSE(ScreenPixel(310, 88));
  EXPECT_TRUE(ScreenPixel(309, 88));
}

}  // namespace
}  // namespace editor::tools
