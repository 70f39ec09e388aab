#pragma once

namespace editor {
struct Editor;
}

namespace editor::tools {

// TELA "rastrO": free-hand drawing. Enter switches the trail on; while it is on every cursor
// move leaves a line in the general style (1..6; a remembered arrow style becomes Media) from
// the previous cursor position to the new one, laid on top of the drawing; Esc switches it off, and
// Esc again leaves. F2 while it is off chooses the style. The mixing indicator shows "S" while the
// tool runs.
void TrailTool(Editor& editor);

}  // namespace editor::tools
