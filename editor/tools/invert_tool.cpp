/*
 * Alternates between marking a block and inverting it in video memory, with an abandoned selection
 * as the only way out.
 */
#include "editor/tools/invert_tool.h"

#include "editor/editor.h"
#include "editor/surface/cursor.h"
#include "editor/surface/pixels.h"
#include "editor/tools/block_selection.h"
#include "editor/ui/status_line.h"

namespace editor::tools {

void InvertTool(Editor& editor) {
  for (;;) {
    ui::ClearStatusLine(editor);
    ui::Print(editor, "INVERTER:  Defina bloco");
    if (SelectBlock(editor) == BlockResult::Abandoned) return;
    // The cursor comes off before the inversion, so its own pixels are not inverted with the
    // drawing.
    surface::DrawCursor(editor);
    const surface::ScreenPoint anchor = editor.surface.block.anchor;
    const surface::ScreenPoint cursor = editor.surface.cursor.target;
    surface::InvertBlock(editor, anchor.x, anchor.y, cursor.x, cursor.y);
    surface::DrawCursor(editor);
  }
}

}  // namespace editor::tools
