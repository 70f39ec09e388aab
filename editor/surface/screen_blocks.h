#pragma once

#include <cstdint>

namespace editor {
struct Editor;
}

// Rectangles written straight into video memory, without the clip window: the status line's
// position map uses them as well as the drawing rows.
namespace editor::surface {

// Clears every pixel of the inclusive rectangle with corners (x0, y0) and (x1, y1), in any
// order, one mask row per screen row. A rectangle that strays off the 640 x 200 screen is cut
// at its edges.
void ClearScreenRectangle(Editor& editor, int x0, int y0, int x1, int y1);

// Pixels left out between the plotted ones along the outline's edges: 0 for a solid edge.
struct OutlineGaps {
  std::uint8_t horizontal = 0;
  std::uint8_t vertical = 0;
};

// Draws the outline of the rectangle with corners (x0, y0) and (x1, y1), in any order, ORed or
// XORed by the plot mode: the horizontal edges every (gap + 1)-th pixel counted from the right,
// the vertical edges likewise from the bottom, each corner once, so drawing it twice under XOR
// removes it. A rectangle of zero width is its vertical edge without the end pixels; one of
// zero height a horizontal line. During silent macro playback the dotted rubber band
// (horizontal gap 2) is not drawn. Pixels off the screen are left out.
void DrawRectangleOutline(Editor& editor, int x0, int y0, int x1, int y1, OutlineGaps gaps);

}  // namespace editor::surface
