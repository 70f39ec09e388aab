// The step rule where the editor waits, against a reference: after each of a seeded sequence of
// edits (figures on the screen only, panel writes inside and outside the window, cursor moves,
// paging, panel mode, Ctrl+Z and Ctrl+Y), the history's current drawing is the one a whole
// capture of the editor gives, its digest the one the captured bytes give, and a step is taken
// exactly when the picture changed.

#include <gtest/gtest.h>

#include <random>

#include "editor/history/drawing_snapshot.h"
#include "editor/history/undo_keys.h"
#include "editor/navigation/reduced_view_panel_mode.h"
#include "editor/surface/cursor.h"
#include "editor/surface/drawing_digest.h"
#include "editor/surface/panel_format.h"
#include "editor/surface/screen_window.h"
#include "platform/key_words.h"
#include "fixtures/tool_fixture.h"

namespace editor::history {
namespace {

class LiveDrawingTest : public tools::testing::ToolTest {};

TEST_F(LiveDrawingTest, EveryWaitLeavesTheHistoryAtTheDrawingTheEditorShows) {
  Start();
  surface::SetPanelFormat(editor(), formats::PanelFormat::Columns132);
  surface::DrawCursor(editor());
  NoteChange(editor());
  std::mt19937 random(5);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  DrawingHistory& history = editor().history.drawing;
  std::optional<navigation::PanelModeEntry> panel_mode;
  for (int action = 0; action < 400; ++action) {
    const DrawingSnapshot before = CaptureDrawing(editor());
    const std::size_t steps = history.StepsBack();
    const int what = pick(9);
    surface::DrawCursor(editor());
    if (what == 0 && !panel_mode) {
      SetScreenPixel(pick(640), pick(192), pick(2) == 0);
    } else if (what <= 2) {
      SetPanelPixel(pick(1600), pick(768), pick(2) == 0);
    } else if (what == 3 && !panel_mode) {
      surface::StoreScreen(editor());
      editor().surface.window = {static_cast<std::uint8_t>(pick(13)),
                                 static_cast<std::uint8_t>(pick(25))};
      surface::LoadScreen(editor());
    } else if (what == 4) {
      editor().surface.cursor.target = {static_cast<std::int16_t>(pick(600) + 20),
                                        static_cast<std::int16_t>(pick(170) + 10)};
      editor().surface.cursor.drawn = editor().surface.cursor.target;
    }
    surface::DrawCursor(editor());
    if (what == 5) {
      if (panel_mode) {
        navigation::LeavePanelMode(editor(), *panel_mode);
        panel_mode.reset();
      } else {
        panel_mode = navigation::EnterPanelMode(editor());
      }
    }
    if (what == 6) ServeUndoKey(editor(), platform::keys::CtrlZ);
    if (what == 7) ServeUndoKey(editor(), platform::keys::CtrlY);
    NoteChange(editor());

    const DrawingSnapshot seen = CaptureDrawing(editor());
    ASSERT_EQ(history.Current(), seen) << "action " << action;
    ASSERT_EQ(history.CurrentDigest(),
              surface::DrawingDigest(formats::PanelBlocksIn(seen.Panel()), seen.format,
                                     seen.header))
        << "action " << action;
    if (what < 6) {
      ASSERT_EQ(history.StepsBack(), steps + (SamePicture(before, seen) ? 0 : 1))
          << "action " << action;
    }
  }
}

}  // namespace
}  // namespace editor::history
