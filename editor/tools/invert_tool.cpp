#include "editor/tools/invert_tool.h"

#include "editor/editor.h"
#include "editor/shell/status_line.h"
#include "editor/surface/cursor.h"
#include "editor/surface/pixels.h"
#include "editor/tools/block_selection.h"

namespace editor::tools {

void InvertTool(Editor& editor) {
  for (;;) {
    shell::ClearStatusLine(editor);
    shell::Print(editor, "INVERTER:  Defina bloco");
    if (SelectBlock(editor) == BlockResult::Abandoned) return;
    surface::DrawCursor(editor);
    const surface::ScreenPoint anchor = editor.tools.block.anchor;
    const surface::ScreenPoint cursor = editor.surface.cursor.target;
    surface::InvertBlock(editor, anchor.x, anchor.y, cursor.x, cursor.y);
    surface::DrawCursor(editor);
  }
}

}  // namespace editor::tools
