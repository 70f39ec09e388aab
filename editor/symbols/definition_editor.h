#pragma once

namespace editor {
struct Editor;
}

namespace editor::symbols {

// SIMBOLOS "Definir": asks for a new symbol's name, then lets the user mark its points on the
// screen in segments, each a polygon or smoothed, test it through the curve generator (F3) and
// store it in the library (F4), or leave without storing (Esc). The screen is a scratch copy
// meanwhile and the window does not move; the panel comes back on the screen at the end.
void DefineSymbolCommand(Editor& editor);

}  // namespace editor::symbols
