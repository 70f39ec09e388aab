#pragma once

namespace editor {
struct Editor;
}

namespace editor::tools {

// TELA "Colar" (and the disk menu after a cut file was read): Enter takes the cut as an XOR
// preview at the cursor, which the cursor keys carry and F2 / F3 mirror (the mirrored image
// stays the cut); Enter fixes it, mixed by XOR with "M" or replacing what lies under it with
// "S", and the tool is ready for the next paste. F2 before taking the cut reads a cut file.
// Returns on Esc. With no cut, Enter does nothing.
void PasteTool(Editor& editor);

}  // namespace editor::tools
