#pragma once

namespace editor {
struct Editor;
}

namespace editor::tools {

// TELA "Pintar": Enter on a blank pixel fills its closed region with ink on the screen; the
// fill can then be hatched with F2 (any number of times, each replacing the last), confirmed
// with Enter (the screen goes into the panel) or abandoned with Esc (the screen comes back
// from the panel). Esc while waiting for a start point leaves the tool.
void PaintTool(Editor& editor);

}  // namespace editor::tools
