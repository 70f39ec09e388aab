/*
 * Erases marked blocks from the reduced view and from the panel behind it, one after another until
 * the selection is abandoned.
 */
#include "editor/tools/panel_erase_tool.h"

#include <algorithm>

#include "editor/editor.h"
#include "editor/surface/cursor.h"
#include "editor/surface/panel_memory.h"
#include "editor/tools/block_selection.h"
#include "editor/tools/copy_panel_block.h"
#include "editor/ui/status_line.h"

namespace editor::tools {

void PanelEraseTool(Editor& editor) {
  for (;;) {
    ui::ClearStatusLine(editor);
    ui::Print(editor, "APAGAR: Defina bloco.");
    if (SelectBlock(editor) == BlockResult::Abandoned) return;
    ErasePanelBlock(editor);
  }
}

// Relies on SelectBlock having left the two corners in the anchor and the cursor target.
void ErasePanelBlock(Editor& editor) {
  const surface::ScreenPoint anchor = editor.surface.block.anchor;
  const surface::ScreenPoint cursor = editor.surface.cursor.target;
  // The cursor is off during the clearing, so no trace of it stays in the view.
  surface::DrawCursor(editor);
  ClearScreenBlock(editor);
  surface::DrawCursor(editor);
  // Nothing is copied here, so the anchor merely fills the destination arguments.
  const PanelBlockMove move = ConvertReducedBlock(
      std::min(anchor.x, cursor.x), std::max(anchor.x, cursor.x), std::min(anchor.y, cursor.y),
      std::max(anchor.y, cursor.y), anchor.x, anchor.y, editor.surface.format.reduced_view_left,
      editor.surface.format.row_bytes);
  ClearPanelSource(surface::PanelOf(editor), editor.surface.format.row_bytes, move,
                   SourceClearing::WholeBlock);
}

}  // namespace editor::tools
