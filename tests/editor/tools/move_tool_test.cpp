/*
 * Checks lifting a block and laying it elsewhere, first on the screen through LiftAndPlace, then
 * on the whole panel through its reduced view. Both fixtures put down ink, draw the cursor and
 * queue keys that mark a block before the test's own keys take over. The screen tests also guard
 * the user's cut, which must survive the move unchanged. In the panel tests one view pixel stands
 * for four panel pixels each way, so results are checked in the panel itself.
 */
#include "editor/tools/move_tool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/navigation/reduced_view.h"
#include "editor/navigation/reduced_view_panel_mode.h"
#include "editor/surface/cursor.h"
#include "editor/surface/screen_window.h"
#include "editor/tools/copy_tool.h"
#include "editor/tools/cut_buffer.h"
#include "fixtures/tool_fixture.h"

namespace editor::tools {
namespace {

using Picture = std::vector<std::string>;

class MoveToolTest : public testing::ToolTest {
 protected:
  // A block of ink from (320, 96) to (324, 98) and, as the user's cut, a pixel at (10, 10).
  void Begin(std::string_view script) {
    Start(script);
    SetScreenPixel(10, 10, true);
    // The pixel must be on the screen while it is captured. It is erased afterwards so that it
    // does not count in ScreenInk, and the copy in users_cut_ is what the tests compare with.
    CaptureCutFrom(surface::VideoOf(editor()), {10, 10, 10, 10}, editor().cut.buffer);
    SetScreenPixel(10, 10, false);
    users_cut_ = editor().cut.buffer;
    FillScreen(320, 96, 324, 98);
    surface::DrawCursor(editor());
  }
  Picture Area() {
    surface::DrawCursor(editor());
    Picture picture = ScreenPicture(319, 96, 332, 99);
    surface::DrawCursor(editor());
    return picture;
  }
  // F10 makes the step 1, so four steps right and two down from (320, 96) mark exactly the ink
  // block.
  static constexpr const char* MarkBlock = "F10 Enter Right Right Right Right Down Down Enter ";
  CutBuffer users_cut_{};
};

TEST_F(MoveToolTest, EscAfterLiftingLeavesTheBlockErasedAndTheCutAsItWas) {
  Begin(std::string(MarkBlock) + "Esc");
  EXPECT_EQ(LiftAndPlace(editor(), MoveKind::Move).result, MoveResult::AbandonedAfterLifting);
  surface::DrawCursor(editor());
  EXPECT_EQ(ScreenInk(), 0);
  EXPECT_EQ(editor().cut.buffer, users_cut_);
}

TEST_F(MoveToolTest, EnterLaysTheBlockAtTheCursor) {
  Begin(std::string(MarkBlock) + "Enter Right Right Right Right Right Right Right Enter");
  editor().surface.cursor.mixing = 'S';
  const MoveOutcome outcome = LiftAndPlace(editor(), MoveKind::Move);
  EXPECT_EQ(outcome.result, MoveResult::Placed);
  // Seven steps of 1 carry the left edge from 320 to 327. That clears the old right edge at 324,
  // so the picture also shows the source left blank.
  EXPECT_EQ(outcome.destination, (surface::ScreenPoint{327, 96}));
  EXPECT_EQ(Area(), (Picture{
                        "........#####.",
                        "........#####.",
                        "........#####.",
                        "..............",
                    }));
  EXPECT_EQ(editor().cut.buffer, users_cut_);
  EXPECT_TRUE(editor().files.drawing_modified);
}

// The PAINEL tools on the reduced view of a 960-pixel panel, whose left edge is at x = 200.
class PanelMoveTest : public testing::ToolTest {
 protected:
  void Begin(std::string_view script) {
    Start(script);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 8; ++x) SetPanelPixel(x, y, true);
    // The ink was written straight to the panel, so the screen is loaded from it before the cursor
    // is drawn on top.
    surface::LoadScreen(editor());
    surface::DrawCursor(editor());
    navigation::EnterPanelMode(editor());
    navigation::ClipToReducedView(editor());
  }
  // From (320, 100): the block (200, 0) to (220, 0) of the view, then the step of 1.
  static constexpr const char* MarkBlock =
      "Left Left Left Left Left Left Up Up Up Up Up Up Up Up Up Up Enter Right Enter F10 ";
};

TEST_F(PanelMoveTest, OneReducedPixelRightShiftsThePanelByFourPixels) {
  Begin(std::string(MarkBlock) + "Right Enter Enter Esc");
  PanelMoveTool(editor());
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 16; ++x) {
      // The ink of columns 0 to 7 now fills 4 to 11; row 4 is included to catch a vertical shift.
      EXPECT_EQ(PanelPixel(x, y), y < 4 && x >= 4 && x < 12) << x << "," << y;
    }
  }
  EXPECT_EQ(editor().surface.cursor.mixing, 'S');
}

TEST_F(PanelMoveTest, EscAfterLiftingShowsTheBlockAgain) {
  Begin(std::string(MarkBlock) + "Esc");
  PanelMoveTool(editor());
  surface::DrawCursor(editor());
  // Panel columns 0 to 7 show as view columns 200 and 201. Unlike the screen move, abandoning here
  // brings the lifted block back.
  EXPECT_TRUE(ScreenPixel(200, 0));
  EXPECT_TRUE(ScreenPixel(201, 0));
  EXPECT_TRUE(PanelPixel(0, 0));
}

TEST_F(PanelMoveTest, ACopyOntoItselfChangesNothing) {
  Begin(std::string(MarkBlock) + "Enter Enter Esc");
  const int before = PanelInk();
  PanelCopyTool(editor());
  EXPECT_EQ(PanelInk(), before);
  // The far corner of the 8 by 4 ink; an equal pixel count alone would not notice ink that had
  // moved.
  EXPECT_TRUE(PanelPixel(7, 3));
}

}  // namespace
}  // namespace editor::tools
