#pragma once

#include <optional>
#include <vector>

#include "platform/mono_bitmap.h"
#include "tools/pictures/shared_work.h"

// The ink of a one-bit picture traced into outlines with potrace: closed paths of straight
// lines and cubic Bezier curves around every patch of ink and every hole in it, in picture
// pixels from the top-left corner (a pixel (x, y) is the square x..x+1, y..y+1). Holes run the
// other way round from the ink around them, so filling by the non-zero rule gives the ink.
namespace tools::pictures {

struct Point {
  double x = 0;
  double y = 0;
};

// One piece of an outline from where the last one ended: a straight line to `end`, or a
// cubic Bezier curve through `control1` and `control2` to `end`.
struct OutlineSegment {
  bool curve = false;
  Point control1;
  Point control2;
  Point end;
};

// A closed outline: from `start` along the segments, the last one ending at `start`.
struct Outline {
  Point start;
  std::vector<OutlineSegment> segments;
};

// Pieces a drawing is traced in: many small ones share out well among the threads and keep
// each thread's working memory small (first touched, it costs a page fault every 4 kB).
constexpr int TracePieces = 64;

// Every patch of ink is kept, down to a single pixel, and every line keeps its weight: the
// outlines stay within a fraction of a pixel of the ink's edges, corners rounded where potrace
// finds them smooth. Empty when potrace fails (out of memory).
// The ink is traced in pieces (`pieces` of whole patches, and those of the holes of patches
// dearer than one), each on a bitmap of its own box, on up to `threads` threads at once. The
// outlines come in the pieces' order, the same for any number of threads; for another number
// of pieces the same outlines come in another order.
std::optional<std::vector<Outline>> TraceOutlines(const platform::MonoBitmap& picture,
                                                  int pieces = TracePieces,
                                                  int threads = MachineThreads());

}  // namespace tools::pictures
