#pragma once

namespace editor {
struct Editor;
}

namespace editor::tools {

// PAINEL APAGAR "Bloco": blocks chosen on the reduced view are erased from the view and from
// the panel, until Esc.
void PanelEraseTool(Editor& editor);

// Erases the block between the anchor and the cursor target, chosen on the reduced view, from
// the view and, in units of 4 pixels across and 4 rows down, from the panel.
void ErasePanelBlock(Editor& editor);

}  // namespace editor::tools
