#pragma once

#include <vector>

#include "platform/mono_bitmap.h"

// The ink of a one-bit picture as runs along its rows, parted into pieces of whole patches, so
// that a patch's outlines can be traced from its piece alone.
namespace tools::pictures {

// Pixels `x0` to `x1` - 1 of row `y`, all ink.
struct InkRun {
  int y = 0;
  int x0 = 0;
  int x1 = 0;
};

// Some whole patches of ink (pixels joined side by side or corner to corner): their runs row by
// row and left to right, the box that holds them, and what they cost to trace.
struct InkPiece {
  std::vector<InkRun> runs;
  int left = 0;  // the box: columns left to right - 1, rows top to bottom - 1
  int top = 0;
  int right = 0;
  int bottom = 0;
  long cost = 0;  // the length of the patches' outlines, plus a share for each patch
};

// The ink in `pieces` pieces (some perhaps empty), taking patches in the order their first
// rows come and cutting where the pieces cost about the same to trace (a patch dearer than
// that makes its piece dearer). Potrace's time goes with the length of the outlines it
// follows, and each outline has a cost of its own besides, so a piece of small specks is
// dearer than its ink says.
std::vector<InkPiece> InkInPieces(const platform::MonoBitmap& picture, int pieces);

}  // namespace tools::pictures
