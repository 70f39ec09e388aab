/*
 * Compares the mouse with the cursor target to choose a cursor key, and separately works out the
 * position to store near the window's edges. Both functions depend on their arguments alone and
 * change nothing outside themselves, so the caller keeps the state between polls.
 */
#include "editor/ui/mouse_keys.h"

#include <algorithm>

namespace editor::ui {
namespace {

namespace keys = platform::keys;

// The row that the bottom edge moves to while the window can scroll down.
constexpr std::int16_t ScrollRow = 190;

}  // namespace

std::optional<platform::KeyWord> PickMouseKey(surface::ScreenPoint raw, surface::ScreenPoint target,
                                              bool in_menu, bool no_vertical) {
  // Rows count downwards, so a smaller y is above. Raw (330, 90) against target (320, 96) gives
  // PgUp, or Up in a menu, or no key in a menu with `no_vertical`.
  const bool above = raw.y < target.y;
  const bool below = raw.y > target.y;
  auto vertical = [&](platform::KeyWord key) -> std::optional<platform::KeyWord> {
    if (no_vertical) return std::nullopt;
    return key;
  };
  if (raw.x > target.x) {
    if (above) return in_menu ? vertical(keys::Up) : keys::PgUp;
    if (below) return in_menu ? vertical(keys::Down) : keys::PgDn;
    return keys::Right;
  }
  if (raw.x < target.x) {
    // Home and End bypass `vertical`, so `no_vertical` does not hold them back.
    if (above) return keys::Home;
    if (below) return keys::End;
    return keys::Left;
  }
  if (above) return vertical(keys::Up);
  if (below) return vertical(keys::Down);
  return std::nullopt;
}

surface::ScreenPoint AdjustMousePosition(surface::ScreenPoint raw, const MouseEdges& edges) {
  const surface::ClipWindow& clip = edges.clip;
  surface::ScreenPoint point = raw;
  if (edges.scroll_lock) {
    point.x = std::clamp(point.x, clip.x_min, clip.x_max);
    point.y = std::clamp(point.y, clip.y_min, clip.y_max);
    return point;
  }
  if (edges.column == edges.largest_column) {
    if (point.x == clip.x_min) point.x = static_cast<std::int16_t>(clip.x_min + 1);
  } else if (edges.column == 0) {
    if (point.x == clip.x_max) point.x = static_cast<std::int16_t>(clip.x_max - 1);
  } else {
    if (point.x == clip.x_min) point.x = static_cast<std::int16_t>(clip.x_min + 1);
    if (point.x == clip.x_max) point.x = static_cast<std::int16_t>(clip.x_max - 1);
  }
  if (edges.row == edges.largest_row) {
    if (point.y > clip.y_max) point.y = clip.y_max;
    if (point.y == clip.y_min) point.y = static_cast<std::int16_t>(clip.y_min + 1);
  } else if (edges.row == 0) {
    // With y_max at 191, a raw y of 195 is stored as 190 here, but as 191 on the largest row.
    if (point.y >= clip.y_max) point.y = ScrollRow;
  } else {
    if (point.y == clip.y_min) point.y = static_cast<std::int16_t>(clip.y_min + 1);
    if (point.y >= clip.y_max) point.y = ScrollRow;
  }
  return point;
}

}  // namespace editor::ui
