#pragma once

namespace editor {
struct Editor;
}

// The two indicators at the right end of the status line.
namespace editor::navigation {

// Prints the mixing indicator, "M" or "S", at row 24, column 77 (not during silent playback).
void ShowMixingIndicator(Editor& editor);

// Draws the position map in the status line's last 16 pixels (624..639, rows 192..199): a
// dotted outline as wide as the panel format and a small solid marker where the window lies
// on the panel. Not during silent playback.
void DrawPositionMap(Editor& editor);

}  // namespace editor::navigation
