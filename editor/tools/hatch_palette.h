#pragma once

#include "editor/tools/hatch_patterns.h"

namespace editor {
struct Editor;
}

namespace editor::tools {

// The paint tool's F2: draws the palette of the 36 hatch choices in the box from (72, 120) to
// (560, 184), lets the user move a frame over them with the arrow keys, starting on `choice`
// (0..35), and returns the choice that Enter confirms (there is no Esc). During silent macro
// playback the palette and the frame are not drawn. The palette stays on the screen; the caller
// loads the screen afterwards.
int SelectHatch(Editor& editor, int choice);

}  // namespace editor::tools
