#pragma once

#include <cstdint>

namespace editor {
struct Editor;
}

// Placing a cut on the screen, the second phase the paste, move and copy tools share.
namespace editor::tools {

enum class Placement : std::uint8_t { Fixed, Withdrawn };

// Lets the user place the cut: its XOR preview follows the cursor with its top-left pixel at
// the cursor target; the common keys move it, F2 and F3 mirror it, F1 shows help page
// `help_page` and Alt+F9 the reduced view. Enter fixes it (laid on top unless the mixing is
// "M"; the drawing is marked as changed); Esc takes the preview away.
Placement PlaceCut(Editor& editor, int help_page);

}  // namespace editor::tools
