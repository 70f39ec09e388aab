#pragma once

namespace editor {
struct Editor;
}

namespace editor::tools {

// TELA "Inverter": inverts every pixel of each block the user marks on the screen, corners
// included, until Esc.
void InvertTool(Editor& editor);

}  // namespace editor::tools
