/*
 * Pastes a small cut at the cursor and compares the pixels around it under both mixing modes,
 * after mirroring and with no cut at all. In the scripts one Enter obtains the cut and the next
 * lays it down, after which the tool asks for a cut again, so four Enters make two pastes. Begin
 * takes the cut before the cursor is drawn, so the cursor cannot get into it.
 */
#include "editor/tools/paste_tool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/surface/cursor.h"
#include "editor/surface/screen_window.h"
#include "editor/tools/cut_buffer.h"
#include "fixtures/tool_fixture.h"

namespace editor::tools {
namespace {

using Picture = std::vector<std::string>;

// Pastes at the default cursor (320, 96) of a cut taken from an "L" drawn at (100, 50).
class PasteToolTest : public testing::ToolTest {
 protected:
  void Begin(std::string_view script) {
    Start(script);
    SetScreenPixel(100, 50, true);
    SetScreenPixel(100, 51, true);
    SetScreenPixel(101, 51, true);
    SetScreenPixel(102, 51, true);
    // The bounds run first x, last x, first y, last y. The source L stays on the screen but lies
    // outside Area.
    CaptureCutFrom(surface::VideoOf(editor()), {100, 102, 50, 51}, editor().cut.buffer);
    surface::DrawCursor(editor());
  }
  Picture Area() {
    surface::DrawCursor(editor());
    Picture picture = ScreenPicture(318, 95, 324, 98);
    surface::DrawCursor(editor());
    return picture;
  }
};

TEST_F(PasteToolTest, MixedPastesCancelAtOnePlace) {
  Begin("Enter Enter Esc");
  PasteTool(editor());
  EXPECT_EQ(Area(), (Picture{
                        ".......",
                        "..#....",
                        "..###..",
                        ".......",
                    }));
  EXPECT_TRUE(editor().files.drawing_modified);

  Begin("Enter Enter Enter Enter Esc");
  PasteTool(editor());
  // The second paste XORs the same pixels at the same place, which clears them.
  EXPECT_EQ(Area(), (Picture{".......", ".......", ".......", "......."}));
}

TEST_F(PasteToolTest, SetPasteReplacesWhatLiesUnder) {
  Begin("Enter Enter Esc");
  // The cursor comes off while the background is filled, so that toggling it later leaves no holes
  // in the ink.
  surface::DrawCursor(editor());
  FillScreen(318, 95, 324, 98);
  surface::DrawCursor(editor());
  editor().surface.cursor.mixing = 'S';
  PasteTool(editor());
  EXPECT_EQ(Area(), (Picture{
                        "#######",
                        "###..##",
                        "#######",
                        "#######",
                    }));
}

TEST_F(PasteToolTest, MirroringStaysInTheCutAndTwiceGivesItBack) {
  Begin("Enter F2 F3 Enter Esc");
  PasteTool(editor());
  // Both mirrorings together turn the L by half a turn.
  EXPECT_EQ(Area(), (Picture{
                        ".......",
                        "..###..",
                        "....#..",
                        ".......",
                    }));
  Begin("Enter F2 F2 F3 F3 Enter Esc");
  PasteTool(editor());
  EXPECT_EQ(Area(), (Picture{
                        ".......",
                        "..#....",
                        "..###..",
                        ".......",
                    }));
}

TEST_F(PasteToolTest, WithNoCutEnterAsksAgain) {
  // Start alone takes no cut, so both Enters meet the first prompt and nothing is pasted.
  Start("Enter Enter Esc");
  surface::DrawCursor(editor());
  PasteTool(editor());
  surface::DrawCursor(editor());
  EXPECT_EQ(ScreenInk(), 0);
  EXPECT_TRUE(StatusShows(0, "COLAR: [ENTER]-Obter corte    [F2]-Ler corte"));
  EXPECT_FALSE(editor().files.drawing_modified);
}

}  // namespace
}  // namespace editor::tools
