#pragma once

#include <vector>

#include "platform/mono_bitmap.h"

// The ink of a one-bit picture as runs along its rows, parted into pieces of whole patches and
// holes, so that the outlines of each piece can be traced from it alone.
namespace tools::pictures {

// Pixels `x0` to `x1` - 1 of row `y`.
struct InkRun {
  int y = 0;
  int x0 = 0;
  int x1 = 0;
};

// What a piece's runs are: ink, its patches (pixels joined side by side or corner to corner);
// or holes (paper joined side by side, enclosed by one patch), each with all that lies inside
// it, whose outlines are those of holes.
enum class PieceKind { Ink, Holes };

// Some patches, or some holes, by their runs row by row, the box that holds them, and what
// they cost to trace.
struct InkPiece {
  PieceKind kind = PieceKind::Ink;
  std::vector<InkRun> runs;
  int left = 0;  // the box: columns left to right - 1, rows top to bottom - 1
  int top = 0;
  int right = 0;
  int bottom = 0;
  long cost = 0;  // the length of the outlines, plus a share for each
};

// The ink in pieces that cost about the same to trace: `pieces` of them (some perhaps empty)
// cut between patches in the order their first rows come; and a patch dearer than that with
// holes in it (a frame with its grid, say) traced apart from its holes, itself in a piece of
// its own with its holes filled and its holes in pieces of their own. Potrace's time goes with
// the length of the outlines it follows, and each outline has a cost of its own besides, so a
// piece of small specks is dearer than its ink says.
std::vector<InkPiece> InkInPieces(const platform::MonoBitmap& picture, int pieces);

}  // namespace tools::pictures
