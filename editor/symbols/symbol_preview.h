#pragma once

#include "editor/ui/list_window_state.h"

namespace editor {
struct Editor;
}

namespace editor::symbols {

// Draws the symbol `name` into the list window's preview box, proportionally fitted into
// 66 x 22 pixels at (182, 11), on the screen whatever the tool underneath clips to or plots
// into; a name the library does not hold draws nothing.
void DrawSymbolPreview(Editor& editor, const ui::ListName& name);

}  // namespace editor::symbols
