#include "editor/surface/cursor.h"

#include "editor/editor.h"
#include "editor/surface/pixels.h"

namespace editor::surface {
namespace {

// The cross: nine pixels across and two above and below the centre, each through the clipped
// plot, so the parts outside the clip window are left out.
void DrawCross(Editor& editor, int x, int y) {
  for (int dx = -4; dx <= 4; ++dx) PlotPixel(editor, x + dx, y);
  for (int dy : {-2, -1, 1, 2}) PlotPixel(editor, x, y + dy);
}

// The text bar: one pixel wide, as tall as a line of the current alphabet.
void DrawTextBar(Editor& editor) {
  const CursorState& cursor = editor.surface.cursor;
  InvertBlock(editor, cursor.target.x, cursor.target.y, cursor.target.x,
              cursor.drawn.y - cursor.text_bar_height);
}

}  // namespace

void DrawCursor(Editor& editor) {
  if (editor.surface.feedback == Feedback::Hidden) return;
  DrawingState& drawing = editor.surface.drawing;
  const PlotMode saved_mode = drawing.plot_mode;
  drawing.plot_mode = PlotMode::Xor;
  const ScreenPoint at = editor.surface.cursor.drawn;
  switch (editor.surface.cursor.shape) {
    case cursor_shape::Cross:
      DrawCross(editor, at.x, at.y);
      break;
    case cursor_shape::TextBar:
      DrawTextBar(editor);
      break;
    default:
      PlotPixel(editor, at.x, at.y);
      break;
  }
  drawing.plot_mode = saved_mode;
}

}  // namespace editor::surface
