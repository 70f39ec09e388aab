/*
 * Copies one marked block after another until a turn ends without a placement. `LiftAndPlace`
 * supplies screen positions, which are converted with the current panel format and written to the
 * panel at once, so a later turn copies from the changed panel.
 */
#include "editor/tools/copy_tool.h"

#include "editor/editor.h"
#include "editor/surface/panel_memory.h"
#include "editor/tools/copy_panel_block.h"
#include "editor/tools/move_tool.h"

namespace editor::tools {

void PanelCopyTool(Editor& editor) {
  editor.surface.cursor.mixing = 'S';
  for (;;) {
    const MoveOutcome outcome = LiftAndPlace(editor, MoveKind::Copy);
    if (outcome.result != MoveResult::Placed) return;
    const PanelBlockMove move = ConvertReducedBlock(
        outcome.source.left, outcome.source.right, outcome.source.top, outcome.source.bottom,
        outcome.destination.x, outcome.destination.y, editor.surface.format.reduced_view_left,
        editor.surface.format.row_bytes);
    PanelBlockCopy(surface::PanelOf(editor), editor.surface.format.row_bytes, move);
  }
}

}  // namespace editor::tools
