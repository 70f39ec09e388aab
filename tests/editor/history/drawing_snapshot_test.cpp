/*
 * Checks that a capture merges the screen over the panel without disturbing the editor, that a
 * restore brings both back, and which differences make another picture. Each test starts from the
 * same prepared drawing, whose figure is on the screen but not yet in the panel. DrawCursor
 * toggles, so the cursor is taken off before StoreScreen; otherwise its pixels would be stored as
 * ink.
 */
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
    // Screen bytes go first and panel blocks after them; the snapshot test relies on this order
    // when it cuts the screen part off.
    std::vector<std::uint8_t> bytes;
    // Even rows lie in the first bank and odd rows in the second. Taking 96 rows of 80 bytes from
    // each stops just before the status rows.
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
    // Loads the screen from the panel at the window just set. The figure is drawn after this,
    // because a later load would replace it with the panel's blank pixels.
    surface::LoadScreen(editor());
    // Window (7, 2) shows x 560 to 1199 and y 48 to 239, so this ink is in the panel alone.
    SetPanelPixel(1500, 700, true);
    FillScreen(10, 10, 60, 20);    // only on the screen
    FillScreen(0, 195, 639, 195);  // the status line
    editor().files.panel_header[40] = 0x77;
    editor().files.panel_name[0] = 'P';
    surface::DrawCursor(editor());
  }
};

TEST_F(DrawingSnapshotTest, RestorePutsTheDrawingIntoPanelAndScreenAndLeavesTheCursorOn) {
  Start();
  MakeDrawing();
  const std::vector<std::uint8_t> before = Everything();
  const DrawingSnapshot drawing = CaptureDrawing(editor());
  EXPECT_EQ(Everything(), before) << "capturing leaves the editor as it was";
  // With the cursor off, the store adds only the figure to the panel, and the second toggle puts
  // the screen back as it was. A restore yields this merged state, so the later comparison uses
  // seen rather than before.
  surface::DrawCursor(editor());
  surface::StoreScreen(editor());
  surface::DrawCursor(editor());
  const std::vector<std::uint8_t> seen = Everything();
  ASSERT_NE(seen, before) << "the figure on the screen only is in the panel now";

  // Everything changed: format, window, header, name, panel and screen.
  surface::SetPanelFormat(editor(), formats::PanelFormat::Columns80);
  editor().surface.window = {1, 1};
  editor().files.panel_header[40] = 0;
  editor().files.panel_name[0] = ' ';
  // This pixel is outside the snapshot's window, so storing the restored screen alone would not
  // clear it; the whole panel has to be replaced.
  SetPanelPixel(5, 5, true);
  FillScreen(100, 100, 200, 150);
  RestoreDrawing(editor(), drawing);

  EXPECT_EQ(Everything(), seen) << "nothing stale is left in the panel";
  EXPECT_EQ(editor().surface.format.format, formats::PanelFormat::Columns132);
  EXPECT_EQ(editor().surface.format.width_px, 1600);
  EXPECT_EQ(editor().surface.window, (surface::WindowPosition{7, 2}));
  EXPECT_EQ(editor().files.panel_header[40], 0x77);
  EXPECT_EQ(editor().files.panel_name[0], 'P');
}

TEST_F(DrawingSnapshotTest, TheSnapshotIsThePanelWithTheScreenOverItWithoutCursorOrStatusLine) {
  Start();
  MakeDrawing();
  const DrawingSnapshot drawing = CaptureDrawing(editor());
  surface::DrawCursor(editor());  // off
  surface::StoreScreen(editor());
  std::vector<std::uint8_t> stored = Everything();
  // Drops the 2 * 96 * 80 = 15360 screen bytes, leaving the panel blocks in the order the image
  // keeps them.
  stored.erase(stored.begin(), stored.begin() + 2 * 96 * 80);
  EXPECT_EQ(drawing.image, stored);
}

TEST_F(DrawingSnapshotTest, StoringTheScreenOrMovingTheWindowIsTheSamePicture) {
  Start();
  MakeDrawing();
  const DrawingSnapshot drawing = CaptureDrawing(editor());

  surface::DrawCursor(editor());
  // The store must come before the window moves, since LoadScreen overwrites the screen and the
  // figure would be lost.
  surface::StoreScreen(editor());
  editor().surface.window = {0, 0};
  surface::LoadScreen(editor());
  surface::DrawCursor(editor());
  const DrawingSnapshot moved = CaptureDrawing(editor());
  EXPECT_NE(moved.window, drawing.window);
  EXPECT_TRUE(SamePicture(drawing, moved));
  editor().files.panel_name[0] = 'Q';
  EXPECT_TRUE(SamePicture(drawing, CaptureDrawing(editor()))) << "the name is no part of it";
  editor().files.panel_header[formats::header_field::WidthCode] = 0x1F;
  EXPECT_TRUE(SamePicture(drawing, CaptureDrawing(editor())))
      << "the width code a save writes is the format's";

  SetScreenPixel(300, 100, !ScreenPixel(300, 100));
  EXPECT_FALSE(SamePicture(drawing, CaptureDrawing(editor()))) << "a pixel changed";
  // Flips the pixel back, so the last check can fail to match only because of the header byte.
  SetScreenPixel(300, 100, !ScreenPixel(300, 100));
  editor().files.panel_header[36] = 'S';
  EXPECT_FALSE(SamePicture(drawing, CaptureDrawing(editor()))) << "the header changed";
}

}  // namespace
}  // namespace editor::history
