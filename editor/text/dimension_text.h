#pragma once

namespace editor {
struct Editor;
}

namespace editor::text {

// ESCREVER "Cotar": a label of up to 50 characters typed on the status line, moved with the
// cursor as an XOR image in one of four directions and alphabets (F3, F2), and fixed with
// Enter: left as it is in mixing "M", laid on a cleared block in "S". Esc in the first phase
// returns.
void DimensionTextTool(Editor& editor);

}  // namespace editor::text
