#pragma once

namespace editor {
struct Editor;
}

namespace editor::tools {

// TELA "Zoom": a dotted 120 x 45 outline follows the cursor until Enter takes the area under
// it (Esc leaves); the area is then shown four times enlarged beside a copy at actual size,
// and edited cell by cell: F1 sets the cell under the square cursor, F2 clears it, F3 (the
// mouse key) turns it over. Enter lays the edited area over the old one on the screen; Esc
// leaves the screen as it was. The user's cut survives the zoom.
void Zoom(Editor& editor);

}  // namespace editor::tools
