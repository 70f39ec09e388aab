#pragma once

namespace editor {
struct Editor;
}

namespace editor::surface {

// Draws the cursor at its drawn position by XOR in its shape (cross, text bar or single
// pixel), so a second call removes it. The cross and the pixel keep to the clip window; the
// text bar runs up from the cursor target by the current alphabet's line height. Nothing is
// drawn during silent macro playback.
void DrawCursor(Editor& editor);

}  // namespace editor::surface
