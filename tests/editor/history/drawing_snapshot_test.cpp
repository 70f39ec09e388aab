#include "editor/history/drawing_snapshot.h"

#include <gtest/gtest.h>

#include <vector>

#include "editor/surface/cursor.h"
#include "editor/surface/panel_format.h"
#include "editor/surface/panel_memory.h"
#include "editor/surface/screen_window.h"
#include "fixtures/tool_fixture.h"

namespace editor::history {
namespace {

class DrawingSnapshotTest : public tools::testing::ToolTest {
 protected:
  // Every byte of the drawing rows and of the panel (the status line shows the indicators,
  // which a restore draws again).
  std::vector<std::uint8_t> Everything() {
    std::vector<std::uint8_t> bytes;
    for (std::size_t bank : {std::size_t{0}, surface::OddBankOffset}) {
      auto rows = surface::VideoOf(editor()).subspan(bank, 96 * 80);
      bytes.insert(bytes.end(), rows.begin(), rows.end());
    }
    const formats::PanelBlocks panel = surface::PanelOf(editor());
    for (int k = 0; k < formats::PanelBlockCount; ++k) {
      bytes.insert(bytes.end(), panel.BlockAt(k).begin(), panel.BlockAt(k).end());
    }
    return bytes;
  }

  // A drawing of format "1" at window (7, 2), with ink on the panel, a figure on the screen
  // only, a status line, a header and a name, and the cursor drawn.
  void MakeDrawing() {
    surface::SetPanelFormat(editor(), formats::PanelFormat::Columns132);
    editor().surface.window = {7, 2};
    surface::LoadScreen(editor());
    SetPanelPixel(1500, 700, true);
    FillScreen(10, 10, 60, 20);    // only on the screen
    FillScreen(0, 195, 639, 195);  // the status line
    editor().files.panel_header[40] = 0x77;
    editor().files.panel_name[0] = 'P';
    surface::DrawCursor(editor());
  }
};

TEST_F(DrawingSnapshotTest, RestoreGivesBackEveryPixelAndPartTakenAndLeavesTheCursorOn) {
  Start();
  MakeDrawing();
  const std::vector<std::uint8_t> before = Everything();
  const DrawingSnapshot drawing = CaptureDrawing(editor());
  EXPECT_EQ(Everything(), before) << "capturing leaves the editor as it was";

  // Everything changed: format, window, header, name, panel and screen.
  surface::SetPanelFormat(editor(), formats::PanelFormat::Columns80);
  editor().surface.window = {1, 1};
  editor().files.panel_header[40] = 0;
  editor().files.panel_name[0] = ' ';
  SetPanelPixel(5, 5, true);
  FillScreen(100, 100, 200, 150);
  RestoreDrawing(editor(), drawing);

  EXPECT_EQ(Everything(), before);
  EXPECT_EQ(editor().surface.format.format, formats::PanelFormat::Columns132);
  EXPECT_EQ(editor().surface.format.width_px, 1600);
  EXPECT_EQ(editor().surface.window, (surface::WindowPosition{7, 2}));
  EXPECT_EQ(editor().files.panel_header[40], 0x77);
  EXPECT_EQ(editor().files.panel_name[0], 'P');
}

TEST_F(DrawingSnapshotTest, TheSnapshotsScreenHoldsNeitherCursorNorStatusLine) {
  Start();
  MakeDrawing();
  const DrawingSnapshot drawing = CaptureDrawing(editor());
  surface::DrawCursor(editor());  // off
  const std::span<std::uint8_t, surface::ScreenBytes> video = surface::VideoOf(editor());
  for (std::size_t bank : {std::size_t{0}, surface::OddBankOffset}) {
    for (std::size_t i = 0; i < 96 * 80; ++i)
      ASSERT_EQ(drawing.Screen()[bank + i], video[bank + i]);
    for (std::size_t i = 96 * 80; i < surface::OddBankOffset; ++i)
      ASSERT_EQ(drawing.Screen()[bank + i], 0);
  }
}

TEST_F(DrawingSnapshotTest, StoringTheScreenOrMovingTheWindowIsTheSameDrawing) {
  Start();
  MakeDrawing();
  const DrawingSnapshot drawing = CaptureDrawing(editor());

  surface::DrawCursor(editor());
  surface::StoreScreen(editor());
  editor().surface.window = {0, 0};
  surface::LoadScreen(editor());
  surface::DrawCursor(editor());
  const DrawingSnapshot moved = CaptureDrawing(editor());
  EXPECT_NE(moved.image, drawing.image);
  EXPECT_TRUE(SameDrawing(drawing, moved));

  SetScreenPixel(300, 100, !ScreenPixel(300, 100));
  EXPECT_FALSE(SameDrawing(drawing, CaptureDrawing(editor()))) << "a pixel changed";
  SetScreenPixel(300, 100, !ScreenPixel(300, 100));
  editor().files.panel_header[36] = 'S';
  EXPECT_FALSE(SameDrawing(drawing, CaptureDrawing(editor()))) << "the header changed";
}

TEST_F(DrawingSnapshotTest, PanelWithScreenHoldsTheScreensFiguresAtTheWindow) {
  Start();
  MakeDrawing();
  const DrawingSnapshot drawing = CaptureDrawing(editor());
  surface::DrawCursor(editor());
  surface::StoreScreen(editor());
  std::vector<std::uint8_t> stored = Everything();
  stored.erase(stored.begin(), stored.begin() + 2 * 96 * 80);
  EXPECT_EQ(PanelWithScreen(drawing), stored);
}

}  // namespace
}  // namespace editor::history
