#pragma once

namespace editor {
struct Editor;
}

namespace editor::tools {

// PAINEL "Copiar": blocks chosen on the reduced view are copied in the panel itself, in units
// of 4 pixels across and 4 rows down, laid on top of what lies at the destination, until Esc.
// The user's cut is back in the cut buffer afterwards.
void PanelCopyTool(Editor& editor);

}  // namespace editor::tools
