/*
 * Checks the cursor's shapes by drawing them on the test screen and comparing the ink pixel by
 * pixel. DrawCursor inverts pixels, so a second call at the same place with the same shape takes
 * the cursor off again, and several tests rely on that pairing. The state they steer lives in the
 * editor's surface: the cursor's position, shape and bar height, and the clip window. The macro
 * state can suppress the drawing altogether.
 */
#include "editor/surface/cursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/navigation/common_keys.h"
#include "editor/ui/macro_commands.h"
#include "fixtures/tool_fixture.h"

namespace editor::surface {
namespace {

using Picture = std::vector<std::string>;

class CursorTest : public tools::testing::ToolTest {
 protected:
  void SetUp() override { Start(); }
  // Sets target and drawn to the same point, so the expected pixels do not depend on which of the
  // two DrawCursor reads.
  void PlaceCursor(int x, int y) {
    editor().surface.cursor.target = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    editor().surface.cursor.drawn = editor().surface.cursor.target;
  }
};

TEST_F(CursorTest, CrossIsNinePixelsAcrossAndFourUpAndDownAndXorsAway) {
  PlaceCursor(320, 96);
  SetScreenPixel(320, 96, true);  // the centre is plotted by the horizontal bar, so it inverts
  DrawCursor(editor());
  EXPECT_EQ(ScreenPicture(315, 93, 325, 99), (Picture{
                                                 "...........",
                                                 ".....#.....",
                                                 ".....#.....",
                                                 ".####.####.",
                                                 ".....#.....",
                                                 ".....#.....",
                                                 "...........",
                                             }));
  // The first call turned the set centre off and left 12 pixels of ink; the second restores it, so
  // just the original pixel remains.
  DrawCursor(editor());
  EXPECT_EQ(ScreenInk(), 1);
  EXPECT_TRUE(ScreenPixel(320, 96));
}

TEST_F(CursorTest, CrossKeepsToTheClipWindow) {
  // The window is given as left, right, top, bottom, edges included. Around (102, 149) the bar
  // 98..106 is cut to 100..106 and the upright 147..151 to 147..150.
  editor().surface.drawing.clip = {100, 200, 50, 150};
  PlaceCursor(102, 149);
  DrawCursor(editor());
  EXPECT_EQ(ScreenPicture(96, 146, 108, 152), (Picture{
                                                  ".............",
                                                  "......#......",
                                                  "......#......",
                                                  "....#######..",
                                                  "......#......",
                                                  ".............",
                                                  ".............",
                                              }));
}

TEST_F(CursorTest, SinglePixelAndPlusSwitchesShapes) {
  PlaceCursor(10, 10);
  editor().surface.cursor.shape = 0;
  DrawCursor(editor());
  EXPECT_EQ(ScreenInk(), 1);
  EXPECT_TRUE(ScreenPixel(10, 10));

  // "+" removes the pixel and draws the cross, and back.
  navigation::CommonKeys(editor(), platform::MakeKey(0, '+'));
  EXPECT_EQ(editor().surface.cursor.shape, cursor_shape::Cross);
  // 9 pixels across plus 2 above and 2 below. Had the single pixel stayed, the cross would have
  // inverted it and left 12.
  EXPECT_EQ(ScreenInk(), 13);
  navigation::CommonKeys(editor(),
                         platform::MakeKey(0x0D, '+'));  // the keypad's "+" read in normal mode
  EXPECT_EQ(editor().surface.cursor.shape, 0);
  EXPECT_EQ(ScreenInk(), 1);
  EXPECT_TRUE(ScreenPixel(10, 10));

  // The text bar becomes a single pixel (shape 3) and back.
  editor().surface.cursor.shape = cursor_shape::TextBar;
  // The shape was assigned without a redraw, so the ink no longer matches it; from here on just
  // the shape value is checked.
  navigation::CommonKeys(editor(), platform::MakeKey(0, '+'));
  EXPECT_EQ(editor().surface.cursor.shape, 3);
  navigation::CommonKeys(editor(), platform::MakeKey(0, '+'));
  EXPECT_EQ(editor().surface.cursor.shape, cursor_shape::TextBar);
}

TEST_F(CursorTest, TextBarRunsUpByTheLineHeight) {
  editor().surface.cursor.text_bar_height = 23;  // a 10-row alphabet, gap 2, magnified twice
  editor().surface.cursor.shape = cursor_shape::TextBar;
  PlaceCursor(40, 100);
  DrawCursor(editor());
  // The height is the distance from foot to top, so 23 covers rows 77 to 100, which is 24 pixels.
  EXPECT_EQ(ScreenInk(), 24);
  for (int y = 77; y <= 100; ++y) EXPECT_TRUE(ScreenPixel(40, y)) << y;
  DrawCursor(editor());
  EXPECT_EQ(ScreenInk(), 0);
}

TEST_F(CursorTest, NothingIsDrawnDuringSilentPlayback) {
  PlaceCursor(320, 96);
  ui::SetMacroState(editor(), ui::MacroState::SilentPlaying);
  DrawCursor(editor());
  EXPECT_EQ(ScreenInk(), 0);
}

}  // namespace
}  // namespace editor::surface
