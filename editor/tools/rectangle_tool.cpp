/*
 * Repeats a cycle of block selection and outline drawing until the selection is abandoned, using
 * the cursor, block and plot mode shared through the editor.
 */
#include "editor/tools/rectangle_tool.h"

#include "editor/editor.h"
#include "editor/surface/cursor.h"
#include "editor/tools/block_selection.h"
#include "editor/ui/status_line.h"

namespace editor::tools {

void RectangleTool(Editor& editor) {
  surface::DrawingState& drawing = editor.surface.drawing;
  for (;;) {
    ui::ClearStatusLine(editor);
    ui::Print(editor, "RETANGULO:  Defina bloco");
    if (SelectBlock(editor) == BlockResult::Abandoned) return;
    // Takes the XORed cursor off so that an ORed outline cannot merge with its pixels.
    surface::DrawCursor(editor);
    editor.surface.block.horizontal_gap = 0;
    editor.surface.block.vertical_gap = 0;
    drawing.plot_mode =
        editor.surface.cursor.mixing == 'M' ? surface::PlotMode::Xor : surface::PlotMode::Or;
    DrawBlockOutline(editor);
    drawing.plot_mode = surface::PlotMode::Xor;
    surface::DrawCursor(editor);
  }
}

}  // namespace editor::tools
