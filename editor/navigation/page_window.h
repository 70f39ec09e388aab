#pragma once

namespace editor {
struct Editor;
}

namespace editor::navigation {

// F9, paging: stores the screen, lowers the window to half-screen multiples (columns and rows
// of 4) and moves it by half screens with the arrow keys, showing "Paginar" in the secondary
// area, until Esc or F9. The cursor target keeps its place on the screen; nothing is stored
// while paging, since nothing can be drawn. Does nothing in panel mode.
void PageWindow(Editor& editor);

}  // namespace editor::navigation
