#pragma once

namespace editor {
struct Editor;
}

namespace editor::navigation {

// Keeps the cursor target on the screen. A target on or past an edge of the clip window
// scrolls the window over the panel by whole columns (80 pixels) and rows (24 pixels) while the
// panel goes on that way, the target moving back by the same amount so it stays on the same
// point of the drawing; where the panel ends the target is put on the edge. Before the window
// moves the screen is stored; afterwards it is loaded and the position map drawn. While a block
// is being defined the window moves only as far as the block's anchor stays on the screen. With
// the scroll lock on the target is only held inside the clip window. True when the window was
// to move.
bool ScrollToCursor(Editor& editor);

}  // namespace editor::navigation
