#pragma once

namespace editor {
struct Editor;
}

namespace editor::files {

// Zero-fills the panel and resets the panel header: the blank drawing is then the unmodified
// one (MarkDrawingUnmodified).
void ClearPanel(Editor& editor);

}  // namespace editor::files
