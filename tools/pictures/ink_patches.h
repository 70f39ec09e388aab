#pragma once

#include <vector>

#include "platform/mono_bitmap.h"

// The ink of a one-bit picture as runs along its rows, parted into pieces of whole patches, so
// that a patch's outlines can be traced from its piece alone.
namespace tools::pictures {

// Pixels `x0` to `x1` - 1 of row `y`, all ink, in piece `piece`.
struct InkRun {
  int y = 0;
  int x0 = 0;
  int x1 = 0;
  int piece = 0;
};

// Every run of ink, row by row and left to right, each in one of at most `pieces` pieces: a
// patch of ink (pixels joined side by side or corner to corner) lies whole in one piece, and
// pieces hold about as much ink each (a patch larger than that makes its piece larger), taking
// patches in the order their first rows come.
std::vector<InkRun> InkRunsInPieces(const platform::MonoBitmap& picture, int pieces);

}  // namespace tools::pictures
