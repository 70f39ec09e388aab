/*
 * Clears rectangles and draws outlines through the unclipped pixel primitives, so the drawing's
 * clip window has no effect here.
 */
#include "editor/surface/screen_blocks.h"

#include <algorithm>
#include <cstdlib>

#include "editor/editor.h"
#include "editor/surface/pixels.h"

namespace editor::surface {

void ClearScreenRectangle(Editor& editor, int x0, int y0, int x1, int y1) {
  ChangeScreenBlock(editor, x0, y0, x1, y1, BlockChange::Clear);
}

void DrawRectangleOutline(Editor& editor, int x0, int y0, int x1, int y1, OutlineGaps gaps) {
  if (gaps.horizontal == 2 && editor.surface.feedback == Feedback::Hidden) return;
  const int left = std::min(x0, x1);
  const int w = std::abs(x1 - x0);
  const int top = std::min(y0, y1);
  const int h = std::abs(y1 - y0);
  if (w != 0) {
    for (int k = w; k >= 0; k -= gaps.horizontal + 1) {
      PlotScreenPixel(editor, left + k, top);
      if (h != 0) PlotScreenPixel(editor, left + k, top + h);
    }
  }
  // Starts at h - 1 and stops at 1 because the horizontal edges own the corner rows; plotting a
  // corner twice under XOR would erase it. With gap 1 and h = 6, rows 5, 3 and 1 are plotted.
  for (int k = h - 1; k >= 1; k -= gaps.vertical + 1) {
    PlotScreenPixel(editor, left, top + k);
    if (w != 0) PlotScreenPixel(editor, left + w, top + k);
  }
}

}  // namespace editor::surface
