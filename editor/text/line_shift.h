#pragma once

namespace editor {
struct Editor;
}

// Moving the pixels of a text line sideways in the panel, for the text editor's INS and DEL.
namespace editor::text {

// The panel rows of a text line and the stretch of it that moves, in panel pixels (inclusive).
struct LineStretch {
  int top = 0;
  int bottom = 0;
  int from_x = 0;  // the cursor's panel x
  int to_x = 0;    // the right limit's panel x
};

// Shifts the stretch right by `width` pixels: what passes the right limit is lost, the freed
// columns at the cursor are cleared.
void ShiftLineRight(Editor& editor, const LineStretch& line, int width);

// Shifts the pixels from from_x + width up to the right limit left onto from_x, and clears the
// freed strip of `width` columns at the right limit.
void ShiftLineLeft(Editor& editor, const LineStretch& line, int width);

}  // namespace editor::text
