#pragma once

namespace editor {
struct Editor;
}

namespace editor::tools {

// TELA "Retangulo": draws the one-pixel outline of each block the user marks, until Esc. With
// the mixing indicator "M" the outline inverts the pixels under it, with "S" it sets them.
void RectangleTool(Editor& editor);

}  // namespace editor::tools
