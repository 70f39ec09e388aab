#include "editor/tools/screen_erase_tool.h"

#include "editor/shell/status_line.h"
#include "editor/surface/cursor.h"
#include "editor/tools/block_selection.h"

namespace editor::tools {

void ScreenEraseTool(Editor& editor) {
  for (;;) {
    shell::ClearStatusLine(editor);
    shell::Print(editor, "APAGAR:  Defina bloco");
    if (SelectBlock(editor) == BlockResult::Abandoned) return;
    surface::DrawCursor(editor);
    ClearScreenBlock(editor);
    surface::DrawCursor(editor);
  }
}

}  // namespace editor::tools
