#pragma once

namespace editor {
struct Editor;
}

namespace editor::tools {

// TELA "Linha": draws lines on the screen in the line tool's style, any number per activation.
// Enter fixes the start at the cursor, the styled line follows the cursor as an XOR rubber
// band, and the second Enter lays it ORed onto the drawing; F2 chooses the style from the
// ESTILO menu. The mixing indicator is "S" while the tool runs and comes back as it was when
// the tool is left with Esc.
void ScreenLineTool(Editor& editor);

// PAINEL "Linha": the same lines fixed on the reduced view and laid ORed into the panel at four
// times their size, from the view's left edge; the step becomes 20 x 10. F9 and Alt+F9 do
// nothing here, and Esc on the start point leaves the tool.
void PanelLineTool(Editor& editor);

}  // namespace editor::tools
