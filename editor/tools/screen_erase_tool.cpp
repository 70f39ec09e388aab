/*
 * Repeats marking and clearing a block until the marking is abandoned, taking the cursor off first
 * so that clearing cannot spoil its later redrawing.
 */
#include "editor/tools/screen_erase_tool.h"

#include "editor/surface/cursor.h"
#include "editor/tools/block_selection.h"
#include "editor/ui/status_line.h"

namespace editor::tools {

void ScreenEraseTool(Editor& editor) {
  for (;;) {
    ui::ClearStatusLine(editor);
    ui::Print(editor, "APAGAR:  Defina bloco");
    if (SelectBlock(editor) == BlockResult::Abandoned) return;
    surface::DrawCursor(editor);
    ClearScreenBlock(editor);
    surface::DrawCursor(editor);
  }
}

}  // namespace editor::tools
