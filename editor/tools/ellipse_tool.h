#pragma once

namespace editor {
struct Editor;
}

namespace editor::tools {

// TELA "circUlo": draws the ellipse inscribed in each block the user marks, until Esc. The
// block is marked as with SelectBlock, but the rubber band is the ellipse itself. With the
// mixing indicator "M" the ellipse inverts the pixels under it, with "S" it sets them.
void CircleTool(Editor& editor);

}  // namespace editor::tools
