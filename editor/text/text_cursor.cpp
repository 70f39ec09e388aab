/*
 * Moves the text cursor over the panel, shifting the window when the cursor passes the clip edges.
 * Moves by character look for ink on the screen itself, so the bar has to be off while columns are
 * scanned. Drawing the cursor toggles it, which makes hide and show a strict pair: the moves here
 * start with the cursor drawn and end with it drawn. MoveRight and MoveLeft work out a target and
 * leave the window shift and the clamping to MoveCursorTo.
 */
#include "editor/text/text_cursor.h"

#include <algorithm>

#include "editor/editor.h"
#include "editor/surface/cursor.h"
#include "editor/surface/pixels.h"
#include "editor/surface/screen_window.h"
#include "editor/text/alphabet.h"
#include "editor/text/character_moves.h"
#include "editor/text/font_area.h"

namespace editor::text {
namespace {

constexpr int LastColumnStop = 638;
constexpr int MoveScanMargin = 4;

// Whether screen column x has ink in any row of the current line (the cursor off).
bool LineColumnInk(Editor& editor, int x) {
  // Columns off the screen count as blank.
  if (x < 0 || x >= surface::ScreenWidthPx) return false;
  const int baseline = CursorOf(editor).target.y;
  std::span<std::uint8_t, surface::ScreenBytes> video = surface::VideoOf(editor);
  // The line is line_pitch rows high and ends on the baseline: a pitch of 16 at baseline 100
  // covers rows 85 to 100.
  for (int y = std::max(baseline - editor.text.line_pitch + 1, 0); y <= baseline; ++y) {
    if (y < surface::DrawingRows && (video[surface::PixelAddress(x, y)] & surface::PixelMask(x)))
      return true;
  }
  return false;
}

}  // namespace

surface::CursorState& CursorOf(Editor& editor) { return editor.surface.cursor; }

// The alphabet comes first because the bar height is computed from the text state.
void SelectCurrentAlphabet(Editor& editor) {
  SelectAlphabet(editor.text, FontAreaOf(editor));
  editor.surface.cursor.text_bar_height = static_cast<std::int16_t>(TextBarHeight(editor.text));
}

// Must be called with the cursor drawn; on a cursor already off it would draw the bar.
void HideCursor(Editor& editor) { surface::DrawCursor(editor); }

void ShowCursorAt(Editor& editor, int x, int y) {
  surface::CursorState& cursor = CursorOf(editor);
  cursor.target = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
  cursor.drawn = cursor.target;
  surface::DrawCursor(editor);
}

bool FineStep(const Editor& editor) {
  return editor.surface.cursor.step_x == 1 && editor.surface.cursor.step_y == 1;
}

// The screen is stored under the old position, before the column and row change, or its pixels
// would land elsewhere in the panel. The cursor must be off, or its bar is stored too.
void MoveWindow(Editor& editor, int column, int row) {
  surface::StoreScreen(editor);
  editor.surface.window.column = static_cast<std::uint8_t>(column);
  editor.surface.window.row = static_cast<std::uint8_t>(row);
  surface::LoadScreen(editor);
}

void MoveCursorTo(Editor& editor, int x, int y) {
  HideCursor(editor);
  const surface::ClipWindow& clip = editor.surface.drawing.clip;
  const surface::WindowPosition window = editor.surface.window;
  const surface::PanelFormatSettings& format = editor.surface.format;
  int column = window.column;
  int row = window.row;
  if (x < clip.x_min && column > 0) {
    column = std::max(column - WindowStep, 0);
  } else if (x > clip.x_max && column < format.largest_column) {
    column = std::min(column + WindowStep, static_cast<int>(format.largest_column));
  }
  if (y < clip.y_min && row > 0) {
    row = std::max(row - WindowStep, 0);
  } else if (y > clip.y_max && row < format.largest_row) {
    row = std::min(row + WindowStep, static_cast<int>(format.largest_row));
  }
  if (column != window.column || row != window.row) {
    // Keeps the same panel point under the cursor: from column 0 to 4, x 650 becomes 330. The real
    // difference is used because a step may be cut short at the panel's edge.
    x += (window.column - column) * ColumnPixels;
    y += (window.row - row) * RowPixels;
    MoveWindow(editor, column, row);
  }
  ShowCursorAt(editor, std::clamp<int>(x, clip.x_min, clip.x_max),
               std::clamp<int>(y, clip.y_min, clip.y_max));
}

// The bar would read as ink, so it is off during the scan and back at the same place afterwards.
int RightTarget(Editor& editor) {
  HideCursor(editor);
  const surface::ScreenPoint at = CursorOf(editor).target;
  int target = RightMoveTarget([&editor](int x) { return LineColumnInk(editor, x); }, at.x,
                               editor.text.cell_width, editor.text.proportional_gap);
  ShowCursorAt(editor, at.x, at.y);
  if (editor.surface.window.column >= editor.surface.format.largest_column) {
    target = std::min(target, LastColumnStop);
  }
  return target;
}

void MoveRight(Editor& editor) {
  if (FineStep(editor))
    return MoveCursorTo(editor, CursorOf(editor).target.x + 1, CursorOf(editor).target.y);
  MoveCursorTo(editor, RightTarget(editor), CursorOf(editor).target.y);
}

void MoveLeft(Editor& editor) {
  surface::ScreenPoint at = CursorOf(editor).target;
  if (FineStep(editor)) return MoveCursorTo(editor, at.x - 1, at.y);
  const int distance = editor.text.cell_width + editor.text.proportional_gap;
  const int column = editor.surface.window.column;
  HideCursor(editor);
  if (at.x - distance - MoveScanMargin < 0 && column != 0) {
    // Goes to a multiple of 4 at least 3 columns to the left, if there is one: column 8 goes to 4
    // and column 6 to 0.
    const int new_column = std::max((column - 3) / WindowStep * WindowStep, 0);
    at.x = static_cast<std::int16_t>(at.x + (column - new_column) * ColumnPixels);
    MoveWindow(editor, new_column, editor.surface.window.row);
  }
  CursorOf(editor).target = at;
  const int target = LeftMoveTarget([&editor](int x) { return LineColumnInk(editor, x); }, at.x,
                                    editor.text.cell_width, editor.text.proportional_gap);
  // MoveCursorTo begins by hiding the cursor, so it has to be drawn first, in the new window's
  // coordinates.
  ShowCursorAt(editor, at.x, at.y);
  MoveCursorTo(editor, target, at.y);
}

}  // namespace editor::text
