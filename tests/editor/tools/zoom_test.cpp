#include "editor/tools/zoom.h"

#include <gtest/gtest.h>

#include "editor/surface/cursor.h"
#include "editor/surface/screen_window.h"
#include "editor/tools/cut_buffer.h"
#include "fixtures/tool_fixture.h"

namespace editor::surface {
namespace {

// Zoom's area starts from (261, 78) to (380, 122); its first pixel, x = 261, is bit 5 of its
// byte, so the enlarged display's cell 5 stands for it.
class ZoomTest : public tools::testing::ToolTest {
 protected:
  void Begin(std::string_view script) {
    Start(script);
    SetScreenPixel(600, 10, true);
    tools::CaptureCutFrom(VideoOf(editor()), {600, 600, 10, 10}, editor().cut.buffer);
    users_cut_ = editor().cut.buffer;
    DrawCursor(editor());
  }
  tools::CutBuffer users_cut_{};
};

TEST_F(ZoomTest, CellsSetAndClearedAreLaidOverTheArea) {
  // Cell 5 set, set again (nothing); cell 10 turned over twice; cell 10 of row 3 set.
  Begin("Enter Right F1 F1 Right F3 F3 Down F3 Enter");
  SetScreenPixel(300, 100, true);  // inside the area: kept by the edited copy
  tools::Zoom(editor());
  DrawCursor(editor());
  EXPECT_EQ(ScreenInk(), 4);
  EXPECT_TRUE(ScreenPixel(300, 100));
  EXPECT_TRUE(ScreenPixel(261, 78));
  EXPECT_TRUE(ScreenPixel(266, 81));
  EXPECT_TRUE(ScreenPixel(600, 10));
  EXPECT_EQ(editor().cut.buffer, users_cut_);
  EXPECT_TRUE(editor().files.drawing_modified);
  EXPECT_EQ(editor().surface.cursor.target, (ScreenPoint{261, 78}));
  EXPECT_EQ(editor().surface.drawing.clip, ClipWindow{});
}

TEST_F(ZoomTest, EscKeepsTheOldAreaAndTheCut) {
  Begin("Enter Right F1 Esc");
  SetScreenPixel(300, 100, true);
  tools::Zoom(editor());
  DrawCursor(editor());
  EXPECT_EQ(ScreenInk(), 2);
  EXPECT_TRUE(ScreenPixel(300, 100));
  EXPECT_EQ(editor().cut.buffer, users_cut_);
  EXPECT_FALSE(editor().files.drawing_modified);
}

TEST_F(ZoomTest, TheAreaStopsAtTheScreensLeftEdge) {
  // With the step in force, 20 x 10, from x = 320, Left stops at x = 59 with the window at
  // column 0: the area then starts at the screen's left edge.
  Begin("Left Left Left Left Left Left Left Left Left Left Left Left Left Left Left Enter Esc");
  tools::Zoom(editor());
  EXPECT_EQ(editor().surface.cursor.target, (ScreenPoint{0, 78}));
  EXPECT_EQ(editor().surface.window.column, 0);
}

}  // namespace
}  // namespace editor::surface
