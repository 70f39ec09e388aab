/*
 * Turns a key into a change of cursor state, or hands it to the paging, step or reduced-view
 * command. Movement keys shift only the cursor target; one shared routine then scrolls, settles
 * the result against the mouse and redraws. A second draw with the same drawn position and shape
 * removes the cursor, so those two change only between a pair of draws.
 */
#include "editor/navigation/common_keys.h"

#include "editor/editor.h"
#include "editor/key_kinds.h"
#include "editor/navigation/define_step.h"
#include "editor/navigation/indicators.h"
#include "editor/navigation/page_window.h"
#include "editor/navigation/reduced_view.h"
#include "editor/navigation/scroll_to_cursor.h"
#include "editor/surface/cursor.h"

namespace editor::navigation {
namespace {

constexpr std::int16_t CoarseStepX = 20;
constexpr std::int16_t CoarseStepY = 10;

void MoveCursorBy(Editor& editor, int dx, int dy) {
  surface::ScreenPoint& target = editor.surface.cursor.target;
  // The target may leave the clip window here; scrolling brings it back. With x_max 639 and a
  // column left to scroll, 630 + 20 gives 650, which becomes 570 one column further on.
  target.x = static_cast<std::int16_t>(target.x + dx);
  target.y = static_cast<std::int16_t>(target.y + dy);
  FollowCursorTarget(editor);
}

void ToggleCursorShape(Editor& editor) {
  surface::DrawCursor(editor);
  editor.surface.cursor.shape ^= 1;
  surface::DrawCursor(editor);
}

}  // namespace

void FollowCursorTarget(Editor& editor) {
  surface::CursorState& cursor = editor.surface.cursor;
  const surface::ScreenPoint old_drawn = cursor.drawn;
  // Erases at the old drawn position, and must precede the scroll, which may store the screen and
  // would keep the cursor's pixels in the panel.
  surface::DrawCursor(editor);
  const bool moved = ScrollToCursor(editor);
  const bool mouse_active = editor.key_reader.mouse.active;
  const surface::ScreenPoint mouse = editor.mouse.position;
  // A mouse still at the old drawn position has not moved by itself, so the key's target wins;
  // otherwise the key's step is dropped, unless the window scrolled.
  if (moved || !mouse_active || (mouse.x == old_drawn.x && mouse.y == old_drawn.y)) {
    // The mouse follows the cursor, even where the tool keeps it from resynchronising.
    if (mouse_active) editor.mouse.device->SetPosition(cursor.target.x, cursor.target.y);
    cursor.drawn = cursor.target;
  } else {
    // The mouse has moved away from the cursor: the cursor jumps to it.
    cursor.target = mouse;
    cursor.drawn = mouse;
  }
  surface::DrawCursor(editor);
  ShowMixingIndicator(editor);
}

void CommonKeys(Editor& editor, platform::KeyWord key) {
  if (platform::KeyChar(key) != 0) {
    if (IsPlus(key)) ToggleCursorShape(editor);
    return;
  }
  surface::CursorState& cursor = editor.surface.cursor;
  const int sx = cursor.step_x;
  const int sy = cursor.step_y;
  switch (key) {
    case platform::keys::AltF10:
      DefineStep(editor);
      return;
    case platform::keys::F10:
      // Only step x decides: a step of 5 x 3 set with Alt+F10 goes to 20 x 10 first, and to 1 x 1
      // on the next F10.
      if (cursor.step_x != CoarseStepX) {
        cursor.step_x = CoarseStepX;
        cursor.step_y = CoarseStepY;
      } else {
        cursor.step_x = 1;
        cursor.step_y = 1;
      }
      return;
    case platform::keys::F9:
      PageWindow(editor);
      return;
    case platform::keys::AltF9:
      ShowReducedView(editor);
      return;
    case platform::keys::F8:
      if (cursor.panel_mode) return;
      cursor.mixing = cursor.mixing == 'M' ? 'S' : 'M';
      ShowMixingIndicator(editor);
      return;
    case platform::keys::Down:
      return MoveCursorBy(editor, 0, sy);
    case platform::keys::Up:
      return MoveCursorBy(editor, 0, -sy);
    case platform::keys::Left:
      return MoveCursorBy(editor, -sx, 0);
    case platform::keys::Right:
      return MoveCursorBy(editor, sx, 0);
    case platform::keys::PgUp:
      return MoveCursorBy(editor, sx, -sy);
    case platform::keys::PgDn:
      return MoveCursorBy(editor, sx, sy);
    case platform::keys::Home:
      return MoveCursorBy(editor, -sx, -sy);
    case platform::keys::End:
      return MoveCursorBy(editor, -sx, sy);
    default:
      return;
  }
}

}  // namespace editor::navigation
