#include "editor/navigation/scroll_to_cursor.h"

#include <algorithm>

#include "editor/editor.h"
#include "editor/navigation/indicators.h"
#include "editor/surface/screen_window.h"

namespace editor::navigation {
namespace {

constexpr int ColumnPx = 80;
constexpr int RowPx = 24;

// One axis of the scroll: pushes `position` back inside (low, high) by `unit` while the window
// index can move, and puts it on the edge where it cannot. True when the index moved.
bool ScrollAxis(int& position, int& index, int largest, int low, int high, int unit) {
  bool moved = false;
  while (position <= low) {
    if (index == 0) {
      position = low;
      break;
    }
    position += unit;
    --index;
    moved = true;
  }
  while (position >= high) {
    if (index >= largest) {
      position = high;
      break;
    }
    position -= unit;
    ++index;
    moved = true;
  }
  return moved;
}

// One axis of the anchored scroll: moves `index` towards `wanted` one unit at a time while the
// anchor, moving the other way on the screen, stays inside (low, high); where it would leave,
// the cursor goes to the edge in the direction of the scroll.
void AnchoredAxis(std::uint8_t& index, int wanted, std::int16_t& anchor, std::int16_t& cursor,
                  int low, int high, int unit) {
  while (index != wanted) {
    if (wanted > index) {
      if (anchor - unit < low) {
        cursor = static_cast<std::int16_t>(high);
        return;
      }
      ++index;
      anchor = static_cast<std::int16_t>(anchor - unit);
    } else {
      if (anchor + unit > high) {
        cursor = static_cast<std::int16_t>(low);
        return;
      }
      --index;
      anchor = static_cast<std::int16_t>(anchor + unit);
    }
  }
}

}  // namespace

bool ScrollToCursor(Editor& editor) {
  surface::CursorState& cursor = editor.surface.cursor;
  const surface::ClipWindow& clip = editor.surface.drawing.clip;
  if (cursor.scroll_lock) {
    cursor.target.x = std::clamp(cursor.target.x, clip.x_min, clip.x_max);
    cursor.target.y = std::clamp(cursor.target.y, clip.y_min, clip.y_max);
    return false;
  }

  surface::WindowPosition& window = editor.surface.window;
  int x = cursor.target.x;
  int y = cursor.target.y;
  int column = window.column;
  int row = window.row;
  const bool moved_x =
      ScrollAxis(x, column, editor.surface.format.largest_column, clip.x_min, clip.x_max, ColumnPx);
  const bool moved_y =
      ScrollAxis(y, row, editor.surface.format.largest_row, clip.y_min, clip.y_max, RowPx);
  cursor.target = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
  if (!moved_x && !moved_y) return false;

  surface::StoreScreen(editor);
  if (cursor.block_in_progress) {
    surface::ScreenPoint& anchor = editor.surface.block.anchor;
    AnchoredAxis(window.column, column, anchor.x, cursor.target.x, clip.x_min, clip.x_max,
                 ColumnPx);
    AnchoredAxis(window.row, row, anchor.y, cursor.target.y, clip.y_min, clip.y_max, RowPx);
  } else {
    window = {static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row)};
  }
  surface::LoadScreen(editor);
  DrawPositionMap(editor);
  return true;
}

}  // namespace editor::navigation
