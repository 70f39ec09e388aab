/*
 * Moves the cursor with scripted keys while the trail tool runs, then checks the pixels left on
 * the screen. The cursor is toggled on before the tool and off after it, so that the counted ink
 * is the trail's alone. Tests that need ink or a mixing mode in place beforehand do these steps
 * themselves instead of calling Run.
 */
#include "editor/tools/trail_tool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/surface/cursor.h"
#include "fixtures/tool_fixture.h"

namespace editor::tools {
namespace {

using Picture = std::vector<std::string>;

// The trail from the cursor's home (320, 96), with the cursor taken off before looking.
class TrailToolTest : public testing::ToolTest {
 protected:
  void Run(std::string_view script, std::uint8_t style) {
    Start(script);
    // The style goes in after Start, since Start replaces the editor.
    editor().tools.general_style = style;
    surface::DrawCursor(editor());
    TrailTool(editor());
    surface::DrawCursor(editor());
  }
};

TEST_F(TrailToolTest, EachMoveLeavesAThinSegment) {
  // The trail goes from (320, 96) to (322, 96) and down to (322, 98), which leaves the corner
  // pixel set although two segments share it.
  Run("F10 Enter Right Right Down Down Esc Esc", 1);
  EXPECT_EQ(ScreenPicture(319, 95, 323, 99), (Picture{
                                                 ".....",
                                                 ".###.",
                                                 "...#.",
                                                 "...#.",
                                                 ".....",
                                             }));
  EXPECT_TRUE(editor().files.drawing_modified);
  EXPECT_EQ(editor().tools.current_style, 1);
}

TEST_F(TrailToolTest, DottedStepsRestartTheirCount) {
  // A one-pixel step right is a two-pixel segment counted 1 and 2 from its new end: nothing.
  Run("F10 Enter Right Esc Esc", 4);
  EXPECT_EQ(ScreenInk(), 0);
  // A one-pixel step down plots only the previous position.
  Run("F10 Enter Down Esc Esc", 4);
  EXPECT_EQ(ScreenInk(), 1);
  EXPECT_TRUE(ScreenPixel(320, 96));
}

TEST_F(TrailToolTest, InactiveMovesDrawNothingAndMixingIsPutBack) {
  // Both moves come before the Enter that turns the trail on, so they must leave no ink.
  Start("F10 Right Right Enter Esc Esc");
  editor().tools.general_style = 1;
  editor().surface.cursor.mixing = 'M';
  surface::DrawCursor(editor());
  TrailTool(editor());
  surface::DrawCursor(editor());
  EXPECT_EQ(ScreenInk(), 0);
  EXPECT_EQ(editor().surface.cursor.mixing, 'M');
  EXPECT_TRUE(StatusShows(0, "RASTRO:  [ENTER]-Ativa rastro  [F2]-Estilo"));
  EXPECT_TRUE(StatusShows(45, " Fina        "));
}

TEST_F(TrailToolTest, TheTrailIsLaidOnTopOfInk) {
  Start("F10 Enter Right Right Right Esc Esc");
  // The ink at x 321 and 322 lies in the path from 320 to 323. It is filled in before the cursor
  // is drawn, so the toggle still removes the cursor exactly.
  FillScreen(321, 96, 322, 96);
  editor().tools.general_style = 1;
  surface::DrawCursor(editor());
  TrailTool(editor());
  surface::DrawCursor(editor());
  EXPECT_EQ(ScreenPicture(320, 96, 323, 96), (Picture{"####"}));
}

}  // namespace
}  // namespace editor::tools
