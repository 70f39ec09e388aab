#include "editor/navigation/common_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/navigation/indicators.h"
#include "editor/navigation/scroll_to_cursor.h"
#include "editor/surface/cursor.h"
#include "editor/surface/panel_format.h"
#include "fixtures/tool_fixture.h"

namespace editor::surface {
namespace {

namespace keys = platform::keys;
using Picture = std::vector<std::string>;

class CommonKeysTest : public tools::testing::ToolTest {
 protected:
  // The cursor is on the screen, as it always is between keys.
  void SetUp() override {
    Start();
    DrawCursor(editor());
  }
  CursorState& cursor() { return editor().surface.cursor; }
  void PlaceCursor(int x, int y) {
    DrawCursor(editor());
    cursor().target = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    cursor().drawn = cursor().target;
    DrawCursor(editor());
  }
};

TEST_F(CommonKeysTest, F10AlternatesTheStep) {
  navigation::CommonKeys(editor(), keys::F10);
  EXPECT_EQ(cursor().step_x, 1);
  EXPECT_EQ(cursor().step_y, 1);
  navigation::CommonKeys(editor(), keys::F10);
  EXPECT_EQ(cursor().step_x, 20);
  EXPECT_EQ(cursor().step_y, 10);
  // Any step x other than 20 goes back to the coarse step.
  cursor().step_x = 5;
  cursor().step_y = 5;
  navigation::CommonKeys(editor(), keys::F10);
  EXPECT_EQ(cursor().step_x, 20);
  EXPECT_EQ(cursor().step_y, 10);
}

// Moves at the screen's edges in format "0" (largest column 4, largest row 24), step 20 x 10.
TEST_F(CommonKeysTest, MovesScrollAtTheScreenEdges) {
  struct Case {
    const char* what;
    WindowPosition window;
    ScreenPoint from;
    platform::KeyWord key;
    WindowPosition window_after;
    ScreenPoint to;
  };
  const Case cases[] = {
      {"left edge, column 0", {0, 0}, {4, 96}, keys::Left, {0, 0}, {0, 96}},
      {"left edge, column 2", {2, 0}, {4, 96}, keys::Left, {1, 0}, {64, 96}},
      {"exactly on the left edge", {1, 0}, {20, 96}, keys::Left, {0, 0}, {80, 96}},
      {"right edge, largest column", {4, 0}, {630, 96}, keys::Right, {4, 0}, {639, 96}},
      {"right edge, column 0", {0, 0}, {630, 96}, keys::Right, {1, 0}, {570, 96}},
      {"top, row 0", {0, 0}, {320, 5}, keys::Up, {0, 0}, {320, 0}},
      {"top, row 3", {0, 3}, {320, 5}, keys::Up, {0, 2}, {320, 19}},
      {"bottom, largest row", {0, 24}, {320, 185}, keys::Down, {0, 24}, {320, 191}},
      {"bottom, row 0", {0, 0}, {320, 185}, keys::Down, {0, 1}, {320, 171}},
      {"home in the corner", {0, 0}, {10, 5}, keys::Home, {0, 0}, {0, 0}},
      {"pgdn in the far corner", {4, 24}, {630, 185}, keys::PgDn, {4, 24}, {639, 191}},
      {"pgup", {0, 0}, {320, 96}, keys::PgUp, {0, 0}, {340, 86}},
      {"end", {0, 0}, {320, 96}, keys::End, {0, 0}, {300, 106}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    editor().surface.window = c.window;
    PlaceCursor(c.from.x, c.from.y);
    navigation::CommonKeys(editor(), c.key);
    EXPECT_EQ(editor().surface.window, c.window_after);
    EXPECT_EQ(cursor().target, c.to);
    EXPECT_EQ(cursor().drawn, c.to);
  }
}

TEST_F(CommonKeysTest, AMoveRedrawsTheCursorAndTheIndicator) {
  PlaceCursor(320, 96);
  navigation::CommonKeys(editor(), keys::Right);
  EXPECT_EQ(ScreenPicture(314, 94, 346, 98), (Picture{
                                                 "..........................#......",
                                                 "..........................#......",
                                                 "......................#########..",
                                                 "..........................#......",
                                                 "..........................#......",
                                             }));
  EXPECT_TRUE(StatusShows(77, "M"));
}

// A scroll stores the screen at the old window and loads it at the new one.
TEST_F(CommonKeysTest, AScrollStoresOnceAndLoadsOnce) {
  editor().surface.window = {2, 0};
  SetPanelPixel(85, 20, true);    // shown at (5, 20) once the window is at column 1
  SetScreenPixel(300, 50, true);  // drawn on the screen, not yet in the panel
  PlaceCursor(4, 96);
  navigation::CommonKeys(editor(), keys::Left);
  EXPECT_TRUE(PanelPixel(460, 50));
  EXPECT_TRUE(ScreenPixel(380, 50));
  EXPECT_TRUE(ScreenPixel(5, 20));
  EXPECT_EQ(PanelInk(), 2);
}

TEST_F(CommonKeysTest, AnOpenBlockScrollsOnlyWhileItsAnchorStaysOnTheScreen) {
  struct Case {
    const char* what;
    WindowPosition window;
    ScreenPoint anchor;
    ScreenPoint from;
    platform::KeyWord key;
    WindowPosition window_after;
    ScreenPoint anchor_after;
    ScreenPoint to;
  };
  const Case cases[] = {
      {"right, anchor near the left edge",
       {0, 0},
       {50, 96},
       {630, 96},
       keys::Right,
       {0, 0},
       {50, 96},
       {639, 96}},
      {"right, anchor far enough",
       {0, 0},
       {200, 96},
       {630, 96},
       keys::Right,
       {1, 0},
       {120, 96},
       {570, 96}},
      {"left, anchor near the right edge",
       {2, 0},
       {600, 96},
       {4, 96},
       keys::Left,
       {2, 0},
       {600, 96},
       {0, 96}},
      {"down, anchor near the top",
       {0, 0},
       {320, 20},
       {320, 185},
       keys::Down,
       {0, 0},
       {320, 20},
       {320, 191}},
      {"up, anchor far enough",
       {0, 5},
       {320, 100},
       {320, 5},
       keys::Up,
       {0, 4},
       {320, 124},
       {320, 19}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    editor().surface.window = c.window;
    cursor().block_in_progress = true;
    editor().surface.block.anchor = c.anchor;
    PlaceCursor(c.from.x, c.from.y);
    navigation::CommonKeys(editor(), c.key);
    EXPECT_EQ(editor().surface.window, c.window_after);
    EXPECT_EQ(editor().surface.block.anchor, c.anchor_after);
    EXPECT_EQ(cursor().target, c.to);
  }
}

TEST_F(CommonKeysTest, TheScrollLockHoldsTheCursorInTheClipWindow) {
  cursor().scroll_lock = true;
  editor().surface.drawing.clip = {59, 579, 22, 169};
  editor().surface.window = {2, 3};
  PlaceCursor(60, 30);
  navigation::CommonKeys(editor(), keys::Home);
  EXPECT_EQ(cursor().target, (ScreenPoint{59, 22}));
  EXPECT_EQ(editor().surface.window, (WindowPosition{2, 3}));
}

TEST_F(CommonKeysTest, F8SwitchesTheMixingIndicatorExceptInPanelMode) {
  navigation::CommonKeys(editor(), keys::F8);
  EXPECT_EQ(cursor().mixing, 'S');
  EXPECT_TRUE(StatusShows(77, "S"));
  navigation::CommonKeys(editor(), keys::F8);
  EXPECT_EQ(cursor().mixing, 'M');
  EXPECT_TRUE(StatusShows(77, "M"));
  cursor().panel_mode = true;
  navigation::CommonKeys(editor(), keys::F8);
  EXPECT_EQ(cursor().mixing, 'M');
}

TEST_F(CommonKeysTest, OtherKeysAreIgnored) {
  PlaceCursor(320, 96);
  for (platform::KeyWord key : {platform::MakeKey(0x1E, 'a'), keys::F3, keys::Ins, keys::AltF1}) {
    navigation::CommonKeys(editor(), key);
  }
  EXPECT_EQ(ScreenInk(), 13);  // the cross, where it was
  EXPECT_EQ(cursor().target, (ScreenPoint{320, 96}));
}

// F9: paging by half screens from (5, 7), which is first lowered to (4, 4).
TEST_F(CommonKeysTest, PagingMovesByHalfScreens) {
  struct Case {
    const char* what;
    formats::PanelFormat format;
    WindowPosition from;
    const char* keys;
    WindowPosition to;
  };
  const Case cases[] = {
      {"right in 132 columns", formats::PanelFormat::Columns132, {5, 7}, "Right Esc", {8, 4}},
      {"right in LTR", formats::PanelFormat::Laser, {5, 7}, "Right Esc", {7, 4}},
      {"down from the last row", formats::PanelFormat::Columns80, {0, 24}, "Down Up Esc", {0, 20}},
      {"left and up at the start", formats::PanelFormat::Columns80, {1, 2}, "Left Up F9", {0, 0}},
      {"other keys do nothing", formats::PanelFormat::Columns80, {4, 8}, "a Enter F3 F9", {4, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.keys);
    DrawCursor(editor());
    SetPanelFormat(editor(), c.format);
    editor().surface.window = c.from;
    PlaceCursor(100, 50);
    SetScreenPixel(10, 10, true);
    const bool moves = c.to != c.from;
    if (moves) SetPanelPixel(80 * c.to.column + 33, 24 * c.to.row + 44, true);
    navigation::CommonKeys(editor(), keys::F9);
    EXPECT_EQ(editor().surface.window, c.to);
    // The screen was stored before paging, and shows the panel at the last page.
    EXPECT_TRUE(PanelPixel(80 * c.from.column + 10, 24 * c.from.row + 10));
    EXPECT_TRUE(ScreenPixel(10, 10) != moves);
    EXPECT_EQ(ScreenPixel(33, 44), moves);
    EXPECT_EQ(cursor().target, (ScreenPoint{100, 50}));
    EXPECT_TRUE(ScreenPixel(104, 50)) << "the cursor is drawn again";
    EXPECT_TRUE(StatusShows(61, "              "));
  }
}

TEST_F(CommonKeysTest, PagingDoesNothingInPanelMode) {
  cursor().panel_mode = true;
  editor().surface.window = {3, 3};
  navigation::CommonKeys(editor(), keys::F9);  // no key is read: the script is empty
  EXPECT_EQ(editor().surface.window, (WindowPosition{3, 3}));
}

TEST_F(CommonKeysTest, PositionMapShowsTheFormatAndTheWindow) {
  editor().surface.window = {4, 0};
  navigation::DrawPositionMap(editor());
  EXPECT_EQ(ScreenPicture(624, 192, 639, 199), (Picture{
                                                   "#.#######.......",
                                                   "#..######.......",
                                                   "#.......#.......",
                                                   "#.......#.......",
                                                   "#.......#.......",
                                                   "#.......#.......",
                                                   "#.......#.......",
                                                   "#.#.#.#.#.......",
                                               }));

  // The marker's left edge by window column, in 132 columns (outline 15 pixels wide).
  SetPanelFormat(editor(), formats::PanelFormat::Columns132);
  struct Case {
    std::uint8_t column;
    int mx;
  };
  for (const Case c : {Case{0, 624}, Case{2, 624}, Case{3, 627}, Case{4, 627}, Case{7, 630},
                       Case{11, 633}, Case{12, 633}}) {
    editor().surface.window = {c.column, 12};  // the marker on rows 195 and 196
    navigation::DrawPositionMap(editor());
    std::string row(16, '.');
    row[0] = row[14] = '#';
    for (int x = c.mx; x <= c.mx + 5; ++x) row[x - 624] = '#';
    EXPECT_EQ(ScreenPicture(624, 195, 639, 196), (Picture{row, row})) << int{c.column};
  }
}

}  // namespace
}  // namespace editor::surface
