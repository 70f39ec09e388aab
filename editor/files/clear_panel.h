#pragma once

namespace editor {
struct Editor;
}

namespace editor::files {

// Zero-fills the panel, clears the drawing-modified flag and resets the panel header.
void ClearPanel(Editor& editor);

}  // namespace editor::files
