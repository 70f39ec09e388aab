#pragma once

namespace editor {
struct Editor;
}

namespace editor::tools {

// TELA "Apagar": clears each block the user marks on the screen, until Esc.
void ScreenEraseTool(Editor& editor);

}  // namespace editor::tools
