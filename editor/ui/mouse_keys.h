#pragma once

#include <optional>

#include "editor/surface/surface_state.h"
#include "platform/key_words.h"

// The mouse's keys as pure functions: which key a mouse position gives, and where the position
// is kept at the screen's edges.
namespace editor::ui {

// The key that the mouse at `raw` gives for the cursor target `target`: Right or Left in the
// same row, Up or Down in the same column (none while `no_vertical`), Home, End, PgUp or PgDn
// diagonally; to the right and above or below a menu's bar moves Up or Down instead (none while
// `no_vertical`). None at the target itself.
std::optional<platform::KeyWord> PickMouseKey(surface::ScreenPoint raw, surface::ScreenPoint target,
                                              bool in_menu, bool no_vertical);

// What the window allows at its edges, for the stored mouse position.
struct MouseEdges {
  surface::ClipWindow clip;
  std::uint8_t column = 0;          // the window position
  std::uint8_t row = 0;             //
  std::uint8_t largest_column = 0;  // H
  std::uint8_t largest_row = 0;     // V
  bool scroll_lock = false;
};

// The position kept for the mouse at `raw`: inside the clip window under the scroll lock;
// otherwise one pixel in from an edge where the window can still scroll, so the cursor stays
// on the screen while the cursor key the raw position gives scrolls it.
surface::ScreenPoint AdjustMousePosition(surface::ScreenPoint raw, const MouseEdges& edges);

}  // namespace editor::ui
