/*
 * Drives the interactive block selection with scripted keys and checks what it leaves behind: the
 * corners, the window position, the status line readout and the pixels on the screen. A test
 * starts an editor, runs the selection until it is confirmed, abandoned or out of keys, then reads
 * the state back through the fixture. The block has no record of its own for both corners: one is
 * the anchor in the block state, the other is the cursor's target. The last tests skip the keys,
 * set those two points by hand and call the outline and clearing routines directly.
 */
#include "editor/tools/block_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/surface/cursor.h"
#include "editor/surface/screen_blocks.h"
#include "editor/ui/macro_commands.h"
#include "platform/machine.h"
#include "fixtures/tool_fixture.h"

namespace editor::tools {
namespace {

using Picture = std::vector<std::string>;
using surface::ScreenPoint;

// The cross cursor is 9 pixels wide and 5 high with a shared centre, 9 + 5 - 1 = 13 pixels. An ink
// count of 13 therefore means that the band is gone and the cursor is drawn exactly once.
class BlockSelectionTest : public testing::ToolTest {
 protected:
  // A new editor typing `script`, with the cursor drawn at the centre.
  void Begin(std::string_view script) {
    Start(script);
    // The cursor is drawn by XOR, so it has to be on the screen before SelectBlock starts. Without
    // this call the first erase would draw a cross instead of removing one.
    surface::DrawCursor(editor());
  }
  ScreenPoint anchor() { return editor().surface.block.anchor; }
  ScreenPoint target() { return editor().surface.cursor.target; }
};

TEST_F(BlockSelectionTest, EnterTwiceGivesAZeroBlockAndMarksTheDrawing) {
  Begin("Enter Enter");
  EXPECT_EQ(SelectBlock(editor()), BlockResult::Confirmed);
  EXPECT_EQ(anchor(), (ScreenPoint{320, 96}));
  EXPECT_EQ(target(), (ScreenPoint{320, 96}));
  EXPECT_TRUE(editor().files.drawing_modified);
  EXPECT_FALSE(editor().surface.cursor.block_in_progress);
  // Fourteen blanks from column 61 cover both the eleven characters of the size and the "mm" at
  // column 72.
  EXPECT_TRUE(StatusShows(61, "              ")) << "the readout is erased";
  EXPECT_EQ(ScreenInk(), 13) << "only the cursor";
}

TEST_F(BlockSelectionTest, TheSecondCornerShowsTheSizeReadout) {
  // The script ends while the second corner is open, so the screen shows phase 2.
  Begin("Enter");
  // Running out of keys surfaces as ProgramExit thrown out of SelectBlock, so none of its closing
  // steps run and the open block can be inspected.
  EXPECT_THROW(SelectBlock(editor()), platform::ProgramExit);
  EXPECT_TRUE(StatusShows(61, "[0000,0000]"));
  EXPECT_TRUE(StatusShows(72, "mm"));
  EXPECT_TRUE(editor().surface.cursor.block_in_progress);

  // 10 x 10 pixels: 10,000 / 4724 is 2 mm across, 10,000 / 2835 is 4 mm down (remainder 1,495
  // above half the scale).
  Begin(
      "Enter F10 Right Right Right Right Right Right Right Right Right Right "
      "Down Down Down Down Down Down Down Down Down Down");
  EXPECT_THROW(SelectBlock(editor()), platform::ProgramExit);
  EXPECT_TRUE(StatusShows(61, "[0002,0004]"));

  // In panel mode the block stands for 40 x 40 panel pixels: 8 mm and 14 mm.
  Begin(
      "Enter F10 Right Right Right Right Right Right Right Right Right Right "
      "Down Down Down Down Down Down Down Down Down Down");
  // Set after Begin, because Start makes a new editor and would lose it. Each screen pixel now
  // counts four times: 40,000 / 4724 is 8 with remainder 2,208, below half the scale, and 40,000 /
  // 2835 is 14 with remainder 310.
  editor().surface.cursor.panel_mode = true;
  EXPECT_THROW(SelectBlock(editor()), platform::ProgramExit);
  EXPECT_TRUE(StatusShows(61, "[0008,0014]"));
}

TEST_F(BlockSelectionTest, TheDottedBandFollowsTheCursorAndEscLeavesNoTrace) {
  Begin("Enter Right Down");
  EXPECT_THROW(SelectBlock(editor()), platform::ProgramExit);
  // The band from (320, 96) to (340, 106): every third pixel across from the right, every
  // second down from the bottom; the cross of the cursor at (340, 106).
  const Picture band = ScreenPicture(318, 94, 346, 110);
  // Band and cursor are XORed, so they cancel where they meet: (340, 106), (337, 106) and (340,
  // 105) are blank although both shapes cover them.
  EXPECT_EQ(band, (Picture{
                      ".............................",
                      ".............................",
                      "....#..#..#..#..#..#..#......",
                      "..#...................#......",
                      ".............................",
                      "..#...................#......",
                      ".............................",
                      "..#...................#......",
                      ".............................",
                      "..#...................#......",
                      "......................#......",
                      "..#..........................",
                      "....#..#..#..#..#.#.##.####..",
                      "......................#......",
                      "......................#......",
                      ".............................",
                      ".............................",
                  }));

  Begin("Enter Right Right Down Esc");
  EXPECT_EQ(SelectBlock(editor()), BlockResult::Abandoned);
  EXPECT_EQ(ScreenInk(), 13) << "only the cursor";
  EXPECT_FALSE(editor().surface.cursor.block_in_progress);
  EXPECT_FALSE(editor().files.drawing_modified);

  // Esc before the first corner is fixed abandons the block but does not take the cursor back to
  // where it began.
  Begin("Right Esc");
  EXPECT_EQ(SelectBlock(editor()), BlockResult::Abandoned);
  EXPECT_EQ(target(), (ScreenPoint{340, 96})) << "the first phase moves the cursor too";
}

// Right and Down open a block from (320, 96) to (340, 106). Each Tab moves the cursor to another
// corner and puts the anchor on the opposite one, so the rectangle stays the same; the fourth Tab
// restores the starting pair.
TEST_F(BlockSelectionTest, TabWalksRoundTheCornersAndBackAfterFour) {
  struct Case {
    const char* keys;
    ScreenPoint cursor, anchor;
  };
  const Case cases[] = {
      {"Enter Right Down Tab Enter", {340, 96}, {320, 106}},              // top-right
      {"Enter Right Down Tab Tab Enter", {320, 96}, {340, 106}},          // top-left
      {"Enter Right Down Tab Tab Tab Enter", {320, 106}, {340, 96}},      // bottom-left
      {"Enter Right Down Tab Tab Tab Tab Enter", {340, 106}, {320, 96}},  // bottom-right
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Begin(c.keys);
    EXPECT_EQ(SelectBlock(editor()), BlockResult::Confirmed);
    EXPECT_EQ(target(), c.cursor);
    // The drawn position must follow the target, since the next XOR erase happens where the cursor
    // was last drawn.
    EXPECT_EQ(editor().surface.cursor.drawn, c.cursor);
    EXPECT_EQ(anchor(), c.anchor);
    EXPECT_EQ(ScreenInk(), 13) << "only the cursor";
  }
}

TEST_F(BlockSelectionTest, NoPagingWhileTheBlockIsOpenButTheEdgesScroll) {
  // F9 pages the window elsewhere; here it is ignored and the window stays at column 0, row 0.
  Begin("Enter Right F9 Enter");
  EXPECT_EQ(SelectBlock(editor()), BlockResult::Confirmed);
  EXPECT_EQ(editor().surface.window, (surface::WindowPosition{0, 0}));
  EXPECT_EQ(target(), (ScreenPoint{340, 96}));

  // Pushed past the right edge the window scrolls and the anchor stays on the same point.
  Begin("Enter Right Enter");
  // This call erases the cross at the old position and the one after the move draws it at the new
  // one. Changing the position without the pair would leave a stray cross.
  surface::DrawCursor(editor());
  editor().surface.cursor.target = editor().surface.cursor.drawn = {620, 96};
  surface::DrawCursor(editor());
  EXPECT_EQ(SelectBlock(editor()), BlockResult::Confirmed);
  // Right takes the cursor from 620 to 640, past the last column 639. The window moves one column,
  // 80 pixels, so the anchor goes from 620 to 540 and the cursor from 640 to 560.
  EXPECT_EQ(editor().surface.window, (surface::WindowPosition{1, 0}));
  EXPECT_EQ(anchor(), (ScreenPoint{540, 96}));
  EXPECT_EQ(target(), (ScreenPoint{560, 96}));
}

TEST_F(BlockSelectionTest, OutlinesOfZeroWidthAndHeight) {
  Start();
  surface::BlockState& block = editor().surface.block;
  // A gap of 0 makes the outline solid, so the pictures below show its exact extent.
  block.horizontal_gap = 0;
  block.vertical_gap = 0;
  // Zero width: the vertical edge without its two end pixels.
  block.anchor = {10, 10};
  editor().surface.cursor.target = {10, 14};
  DrawBlockOutline(editor());
  EXPECT_EQ(ScreenPicture(9, 9, 11, 15),
            (Picture{"...", "...", ".#.", ".#.", ".#.", "...", "..."}));
  // Drawing the same outline a second time removes it, which only works while the anchor, the
  // target and the gaps are unchanged.
  DrawBlockOutline(editor());
  EXPECT_EQ(ScreenInk(), 0);
  // Zero height: the whole line.
  editor().surface.cursor.target = {14, 10};
  DrawBlockOutline(editor());
  EXPECT_EQ(ScreenPicture(9, 10, 15, 10), (Picture{".#####."}));
}

TEST_F(BlockSelectionTest, TheDottedBandIsNotDrawnDuringSilentPlayback) {
  Start();
  ui::SetMacroState(editor(), ui::MacroState::SilentPlaying);
  editor().surface.block.anchor = {10, 10};
  editor().surface.cursor.target = {40, 40};
  DrawBlockOutline(editor());
  EXPECT_EQ(ScreenInk(), 0);
  // Silent playback suppresses only the dotted form; a solid outline is still drawn. From (10, 10)
  // to (40, 40) each side has 31 pixels, and with each corner inked once that makes 4 * 30 = 120.
  editor().surface.block.horizontal_gap = 0;
  editor().surface.block.vertical_gap = 0;
  DrawBlockOutline(editor());
  EXPECT_EQ(ScreenInk(), 4 * 30);
}

TEST_F(BlockSelectionTest, ClearingABlockInsideOneByteKeepsItsNeighbours) {
  Start();
  FillScreen(0, 0, 23, 3);
  // The anchor is the bottom-right corner here, so clearing has to accept the corners in either
  // order. Both ends are included: columns 10 to 13 of rows 1 and 2, all within the byte that
  // holds columns 8 to 15.
  editor().surface.block.anchor = {13, 2};
  editor().surface.cursor.target = {10, 1};
  ClearScreenBlock(editor());
  EXPECT_EQ(ScreenPicture(0, 0, 23, 3), (Picture{
                                            "########################",
                                            "##########....##########",
                                            "##########....##########",
                                            "########################",
                                        }));
}

}  // namespace
}  // namespace editor::tools
