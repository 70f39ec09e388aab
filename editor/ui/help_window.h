#pragma once

namespace editor {
struct Editor;
}

namespace editor::ui {

// Shows help page `page` (0..20) in a framed window in the top-left corner until a key other
// than F1 is read; that key closes the window and is consumed. Video memory is kept in a DOS
// block of its own meanwhile and put back whole; when the block cannot be had, nothing is
// shown. During silent macro playback nothing is shown and the keys are still consumed.
void ShowHelp(Editor& editor, int page);

}  // namespace editor::ui
