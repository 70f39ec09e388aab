/*
 * Lets the user pick a 120 x 45 area of the screen and edit its pixels as enlarged cells. The
 * captured area lives in the cut buffer, whose bits, the enlarged cells and the actual-size copy
 * are kept in step by each change. The user's own cut waits in the scratch area meanwhile and is
 * copied back on the way out. Cursor and outlines are XOR toggles, so each must be taken off at
 * the position where it was drawn before that position changes. Enter redraws the stored screen
 * with the edited area; Esc only redraws the stored screen.
 */
#include "editor/tools/zoom.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "editor/editor.h"
#include "editor/key_kinds.h"
#include "editor/navigation/common_keys.h"
#include "editor/navigation/indicators.h"
#include "editor/navigation/page_window.h"
#include "editor/navigation/reduced_view.h"
#include "editor/navigation/scroll_to_cursor.h"
#include "editor/surface/cursor.h"
#include "editor/surface/pixels.h"
#include "editor/surface/screen_blocks.h"
#include "editor/surface/screen_window.h"
#include "editor/tools/block_selection.h"
#include "editor/tools/cut_drawing.h"
#include "editor/ui/help_pages.h"
#include "editor/ui/help_window.h"
#include "editor/ui/key_reader.h"
#include "editor/ui/status_line.h"

namespace editor::tools {
namespace {

namespace keys = platform::keys;

constexpr std::string_view ChoosePrompt = "ZOOM: Selecione area.  [ENTER]-Zoom   [ESC]-Sair";
constexpr std::string_view EditPrompt =
    "ZOOM: [F1]-Liga  [F2]-Desliga  [ENTER]-Confirma  [ESC]-Sai";
// The area runs from 59 left of the cursor to 60 right of it, and 22 above and below.
constexpr int AreaLeft = 59;
// With the cursor's own column and row the area is 59 + 1 + 60 = 120 pixels wide and 22 + 1 + 22 =
// 45 high, which must agree with ShownBytes and AreaRows.
constexpr int AreaRight = 60;
constexpr int AreaHalfHeight = 22;
constexpr int AreaRows = 45;
constexpr int ShownBytes = 15;                                 // 120 cells of every row of the cut
// At the limits the area runs from x 59 - 59 = 0 to 579 + 60 = 639 and from y 22 - 22 = 0 to 169 +
// 22 = 191, just above the status line, which starts at y = 192.
constexpr surface::ClipWindow ChoosingClip{59, 579, 22, 169};  // keeps the whole area on the screen
// Bounds for a cell's top left corner: the last column starts at 3 + 4 x 119 = 479 and the last
// row at 3 + 4 x 44 = 179.
constexpr surface::ClipWindow EditingClip{3, 479, 3, 179};     // the enlarged display's cells
constexpr surface::ScreenPoint ChoosingStart{320, 100};
constexpr int CellPx = 4;
constexpr int DisplayOrigin = 3;
constexpr int CopyColumn = 63;  // x = 504
constexpr int CopyTop = 80;
// The user's cut keeps its header and first bytes here while the zoomed area uses the buffer.
constexpr std::size_t SavedCutBytes = 3100;

bool IsMove(platform::KeyWord key) {
  switch (key) {
    case keys::Up:
    case keys::Down:
    case keys::Left:
    case keys::Right:
    case keys::Home:
    case keys::End:
    case keys::PgUp:
    case keys::PgDn:
      return true;
    default:
      return false;
  }
}

// The coarse horizontal step is 20 for both users of this struct, so it has no field here.
struct Steps {
  std::int16_t fine_x;
  std::int16_t fine_y;
  std::int16_t coarse_y;
};

// A horizontal step of 20 is what marks the coarse setting, so fine_x must differ from 20. While
// editing, F10 goes from 20 x 12 to 4 x 4 and back.
void ToggleStep(Editor& editor, const Steps& steps) {
  surface::CursorState& cursor = editor.surface.cursor;
  if (cursor.step_x != 20) {
    cursor.step_x = 20;
    cursor.step_y = steps.coarse_y;
  } else {
    cursor.step_x = steps.fine_x;
    cursor.step_y = steps.fine_y;
  }
}

// A second call with the same target removes the outline, so callers toggle it off before they
// move the target. The plot mode is put back for the caller.
void ToggleAreaOutline(Editor& editor) {
  const surface::ScreenPoint c = editor.surface.cursor.target;
  const surface::PlotMode saved = editor.surface.drawing.plot_mode;
  editor.surface.drawing.plot_mode = surface::PlotMode::Xor;
  surface::DrawRectangleOutline(editor, c.x - AreaLeft, c.y - AreaHalfHeight, c.x + AreaRight,
                                c.y + AreaHalfHeight, {1, 1});
  editor.surface.drawing.plot_mode = saved;
}

// Follows the drawn position, not the target, so drawn may change only while this outline is off.
void ToggleCellCursor(Editor& editor) {
  const surface::ScreenPoint c = editor.surface.cursor.drawn;
  const surface::PlotMode saved = editor.surface.drawing.plot_mode;
  editor.surface.drawing.plot_mode = surface::PlotMode::Xor;
  surface::DrawRectangleOutline(editor, c.x, c.y, c.x + CellPx - 1, c.y + CellPx - 1, {0, 0});
  editor.surface.drawing.plot_mode = saved;
}

// The corner keys move diagonally: Home up and left, End down and left, PgUp up and right, PgDn
// down and right. No limit is applied here; both callers run ScrollToCursor before copying the
// target to drawn.
void MoveTarget(Editor& editor, platform::KeyWord key) {
  surface::CursorState& cursor = editor.surface.cursor;
  int dx = 0;
  int dy = 0;
  if (key == keys::Up || key == keys::Home || key == keys::PgUp) dy = -cursor.step_y;
  if (key == keys::Down || key == keys::End || key == keys::PgDn) dy = cursor.step_y;
  if (key == keys::Left || key == keys::Home || key == keys::End) dx = -cursor.step_x;
  if (key == keys::Right || key == keys::PgUp || key == keys::PgDn) dx = cursor.step_x;
  cursor.target.x = static_cast<std::int16_t>(cursor.target.x + dx);
  cursor.target.y = static_cast<std::int16_t>(cursor.target.y + dy);
}

// The row length is read from the cut's header, so the buffer must hold the captured area when
// this is called.
std::uint8_t* CutRow(Editor& editor, int r) {
  const formats::CutHeader header = tools::CutHeaderOf(editor.cut.buffer);
  return editor.cut.buffer.data() + formats::CutHeaderBytes + r * header.bytes_per_row;
}

// The actual-size copy beside the enlarged display.
void ShowActualSize(Editor& editor) {
  const std::span<std::uint8_t, surface::ScreenBytes> video = surface::VideoOf(editor);
  for (int r = 0; r < AreaRows; ++r) {
    // Whole bytes replace what was there, so repeating the copy after an edit is harmless. It
    // covers x 504 to 623 and y 80 to 124, inside the frame EditArea draws.
    std::copy_n(CutRow(editor, r), ShownBytes,
                video.data() + surface::PixelAddress(0, CopyTop + r) + CopyColumn);
  }
}

// Cell k = 10, r = 2 covers x 43 to 46 and y 11 to 14.
void InvertCell(Editor& editor, int k, int r) {
  const int x = DisplayOrigin + CellPx * k;
  const int y = DisplayOrigin + CellPx * r;
  surface::InvertBlock(editor, x, y, x + CellPx - 1, y + CellPx - 1);
}

// Works by inversion, so the display area has to be blank beforehand. The leftmost pixel of a byte
// is its high bit: k = 10 tests mask 0x20 of byte 1.
void ShowEnlarged(Editor& editor) {
  for (int r = 0; r < AreaRows; ++r) {
    const std::uint8_t* row = CutRow(editor, r);
    for (int k = 0; k < 8 * ShownBytes; ++k) {
      if (row[k / 8] & (0x80 >> (k % 8))) InvertCell(editor, k, r);
    }
  }
}

enum class CellChange : std::uint8_t { Set, Clear, Toggle };

void ChangeCell(Editor& editor, CellChange change) {
  const surface::ScreenPoint c = editor.surface.cursor.target;
  // The state is read from the display, one pixel in from the cell's corner, because the XORed
  // cell cursor covers the border and would make a corner pixel read inverted.
  const bool is_set = (surface::VideoOf(editor)[surface::PixelAddress(c.x + 1, c.y + 1)] &
                       surface::PixelMask(c.x + 1)) != 0;
  if ((change == CellChange::Set && is_set) || (change == CellChange::Clear && !is_set)) return;
  // A target at x = 43 gives k = (43 - 3) / 4 = 10.
  const int k = (c.x - DisplayOrigin) / CellPx;
  const int r = (c.y - DisplayOrigin) / CellPx;
  InvertCell(editor, k, r);
  // Flips the same pixel in the cut, which is what Enter later lays on the drawing; without it the
  // display and the cut would part.
  CutRow(editor, r)[k / 8] ^= static_cast<std::uint8_t>(0x80 >> (k % 8));
  ShowActualSize(editor);
}

// Editing the captured area; the key that ended it, Enter or Esc.
platform::KeyWord EditArea(Editor& editor) {
  surface::CursorState& cursor = editor.surface.cursor;
  // The drawing is stored before the screen is cleared; ZoomArea loads it again after either key.
  surface::StoreScreen(editor);
  std::fill(surface::VideoOf(editor).begin(), surface::VideoOf(editor).end(), std::uint8_t{0});
  // The frames reach beyond the cells, to x = 628, so they are drawn before the clip narrows to
  // EditingClip.
  editor.surface.drawing.clip = surface::ClipWindow{};
  navigation::ShowMixingIndicator(editor);
  navigation::DrawPositionMap(editor);
  surface::DrawRectangleOutline(editor, 0, 0, 485, 185, {0, 0});
  surface::DrawRectangleOutline(editor, 500, 78, 628, 127, {0, 0});
  ShowActualSize(editor);
  ShowEnlarged(editor);

  editor.surface.drawing.clip = EditingClip;
  // Both steps are whole cells, 4 x 4 being one cell and 20 x 12 five by three, so a move keeps
  // the target on a cell corner.
  const Steps steps{CellPx, CellPx, 12};
  cursor.step_x = 20;
  cursor.step_y = 12;
  cursor.target = {DisplayOrigin, DisplayOrigin};
  cursor.drawn = cursor.target;
  ToggleCellCursor(editor);
  navigation::ShowMixingIndicator(editor);
  ui::ClearStatusLine(editor);
  ui::Print(editor, EditPrompt);
  for (;;) {
    editor.key_reader.mouse_key = keys::F3;
    const platform::KeyWord key = ui::ReadKey(editor, ui::KeyMode::Normal);
    if (IsEsc(key) || IsEnter(key)) {
      ToggleCellCursor(editor);
      editor.surface.drawing.clip = surface::ClipWindow{};
      return key;
    }
    if (key == keys::F1) {
      ChangeCell(editor, CellChange::Set);
    } else if (key == keys::F2) {
      ChangeCell(editor, CellChange::Clear);
    } else if (key == keys::F3) {
      ChangeCell(editor, CellChange::Toggle);
    } else if (key == keys::F10) {
      ToggleStep(editor, steps);
    } else if (IsMove(key)) {
      ToggleCellCursor(editor);
      MoveTarget(editor, key);
      navigation::ScrollToCursor(editor);
      cursor.drawn = cursor.target;
      ToggleCellCursor(editor);
      navigation::ShowMixingIndicator(editor);
    }
  }
}

// Enter on a chosen area: the area goes into the cut buffer, is edited, and with Enter is laid
// over the old area.
void ZoomArea(Editor& editor) {
  surface::CursorState& cursor = editor.surface.cursor;
  const surface::ScreenPoint centre = cursor.target;
  const surface::ScreenPoint top_left{static_cast<std::int16_t>(centre.x - AreaLeft),
                                      static_cast<std::int16_t>(centre.y - AreaHalfHeight)};
  const surface::ScreenPoint bottom_right{static_cast<std::int16_t>(centre.x + AreaRight),
                                          static_cast<std::int16_t>(centre.y + AreaHalfHeight)};
  // The cursor must be off before the capture and before EditArea stores the screen, or its pixels
  // would end up in both.
  surface::DrawCursor(editor);
  cursor.scroll_lock = true;
  // Anchor and target mark the block for CaptureCut, both corners included: a centre of 320,100
  // gives 261,78 to 380,122.
  editor.surface.block.anchor = top_left;
  cursor.target = bottom_right;
  tools::CaptureCut(editor);
  const platform::KeyWord key = EditArea(editor);
  cursor.scroll_lock = false;

  if (IsEnter(key)) {
    // The edited pixels replace the area: cleared, then the cut XORed onto it with the cursor
    // drawn, as the cut drawing expects.
    surface::LoadScreen(editor);
    // Editing has moved the target, so the corners are set again before the block is cleared.
    editor.surface.block.anchor = top_left;
    cursor.target = bottom_right;
    tools::ClearScreenBlock(editor);
    cursor.target = top_left;
    cursor.drawn = top_left;
    surface::DrawCursor(editor);
    tools::DrawCutAt(editor);
    editor.files.drawing_modified = true;
  } else {
    // The stored screen holds no cursor, so after loading it one toggle shows the cursor at the
    // area's top left corner.
    cursor.target = top_left;
    cursor.drawn = top_left;
    surface::LoadScreen(editor);
    surface::DrawCursor(editor);
  }
}

}  // namespace

void Zoom(Editor& editor) {
  surface::CursorState& cursor = editor.surface.cursor;
  std::array<std::uint8_t, surface::ScratchAreaBytes>& scratch = editor.surface.scratch;
  // Has to precede ZoomArea, whose capture overwrites the buffer; these scratch bytes must stay
  // untouched until the copy back at the end.
  std::copy_n(editor.cut.buffer.begin(), SavedCutBytes, scratch.begin());
  surface::DrawCursor(editor);
  editor.surface.drawing.clip = ChoosingClip;
  ui::ClearStatusLine(editor);
  ui::Print(editor, ChoosePrompt);
  cursor.target = ChoosingStart;
  cursor.drawn = ChoosingStart;
  // The area moves by the step in force; F10 switches between 20 x 12 and a fine step of 1 x 1.
  const Steps steps{1, 1, 12};
  surface::DrawCursor(editor);
  ToggleAreaOutline(editor);

  for (bool choosing = true; choosing;) {
    const platform::KeyWord key = ui::ReadKey(editor, ui::KeyMode::Flush);
    if (IsEsc(key)) {
      ToggleAreaOutline(editor);
      choosing = false;
    } else if (IsEnter(key)) {
      ToggleAreaOutline(editor);
      ZoomArea(editor);
      choosing = false;
    } else if (key == keys::F1) {
      ToggleAreaOutline(editor);
      surface::DrawCursor(editor);
      ui::ShowHelp(editor, ui::help_page::Zoom);
      surface::DrawCursor(editor);
      ToggleAreaOutline(editor);
    } else if (key == keys::F10) {
      ToggleStep(editor, steps);
    } else if (key == keys::F9 || key == keys::AltF9) {
      // Paging and the reduced view take the cursor off and put it back themselves.
      ToggleAreaOutline(editor);
      if (key == keys::F9) {
        navigation::PageWindow(editor);
      } else {
        navigation::ShowReducedView(editor);
      }
      ToggleAreaOutline(editor);
    } else if (IsExtended(key) && IsMove(key)) {
      // Outline and cursor come off at the old position, the target moves, and both go back at the
      // new one.
      ToggleAreaOutline(editor);
      surface::DrawCursor(editor);
      MoveTarget(editor, key);
      navigation::ScrollToCursor(editor);
      cursor.drawn = cursor.target;
      surface::DrawCursor(editor);
      ToggleAreaOutline(editor);
      navigation::ShowMixingIndicator(editor);
    }
  }

  // Takes the cursor off at its old drawn position before drawn, clip and step change; the later
  // call shows it again. The step on leaving is 20 x 10, whatever it was on entry.
  surface::DrawCursor(editor);
  cursor.drawn = cursor.target;
  editor.surface.drawing.clip = surface::ClipWindow{};
  cursor.step_x = 20;
  cursor.step_y = 10;
  surface::DrawCursor(editor);
  std::copy_n(scratch.begin(), SavedCutBytes, editor.cut.buffer.begin());
}

}  // namespace editor::tools
