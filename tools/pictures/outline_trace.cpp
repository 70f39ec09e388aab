#include "tools/pictures/outline_trace.h"

#include <potracelib.h>

#include <algorithm>
#include <cassert>
#include <climits>
#include <iterator>
#include <memory>
#include <new>

#include "tools/pictures/ink_patches.h"

namespace tools::pictures {
namespace {

constexpr int WordBits = sizeof(potrace_word) * CHAR_BIT;
// Potrace fits its outlines within half a pixel of the ink's edge, which would thin a line one
// pixel wide to half its weight and round its ends away; traced from pixels made 3 x 3, the
// outline keeps within a sixth of a pixel and every line its weight. (At 2 x 2 a chain of
// pixels touching at their corners, a slanted one-pixel line, is fitted with a sliver that
// leaves its end pixels out, or, kept apart, shows as a row of dashes.)
constexpr int Magnification = 3;

// Pixels `from` to `to` - 1 of a row of potrace words set.
void SetBits(potrace_word* row, int from, int to) {
  constexpr potrace_word All = ~potrace_word{0};
  const int first = from / WordBits, last = (to - 1) / WordBits;
  const potrace_word head = All >> (from % WordBits);
  const potrace_word tail = All << (WordBits - 1 - (to - 1) % WordBits);
  if (first == last) {
    row[first] |= head & tail;
    return;
  }
  row[first] |= head;
  for (int i = first + 1; i < last; ++i) row[i] = All;
  row[last] |= tail;
}

struct ParamDeleter {
  void operator()(potrace_param_t* param) const { potrace_param_free(param); }
};
struct StateDeleter {
  void operator()(potrace_state_t* state) const { potrace_state_free(state); }
};

// A point of potrace's bitmap back in the picture's pixels, its box's corner at `corner`.
Point PointOf(const potrace_dpoint_t& point, const Point& corner) {
  return {point.x / Magnification + corner.x, point.y / Magnification + corner.y};
}

Outline OutlineOf(const potrace_curve_t& curve, const Point& corner) {
  Outline outline;
  outline.segments.reserve(2 * curve.n);
  outline.start = PointOf(curve.c[curve.n - 1][2], corner);
  for (int i = 0; i < curve.n; ++i) {
    const potrace_dpoint_t* c = curve.c[i];
    if (curve.tag[i] == POTRACE_CORNER) {
      // A corner: straight to the vertex, then straight on to the segment's end.
      outline.segments.push_back({false, {}, {}, PointOf(c[1], corner)});
      outline.segments.push_back({false, {}, {}, PointOf(c[2], corner)});
    } else {
      outline.segments.push_back(
          {true, PointOf(c[0], corner), PointOf(c[1], corner), PointOf(c[2], corner)});
    }
  }
  return outline;
}

// The outline run the other way round, from the same start.
Outline Reversed(const Outline& outline) {
  Outline reversed{outline.start, {}};
  reversed.segments.reserve(outline.segments.size());
  for (std::size_t i = outline.segments.size(); i-- > 0;) {
    const OutlineSegment& segment = outline.segments[i];
    const Point& from = i > 0 ? outline.segments[i - 1].end : outline.start;
    reversed.segments.push_back({segment.curve, segment.control2, segment.control1, from});
  }
  return reversed;
}

// The piece's outlines, traced on a bitmap of its own box. Empty when potrace fails.
std::optional<std::vector<Outline>> TracePiece(const InkPiece& piece,
                                               const potrace_param_t& ink_param,
                                               const potrace_param_t& hole_param) {
  // Potrace takes rows of machine words, leftmost pixel in the top bit of the first word. Row y
  // of the box goes into potrace's rows from y, so its coordinates come out counted from the
  // top. Every pixel goes in as a square of Magnification x Magnification.
  const int width = (piece.right - piece.left) * Magnification;
  const int height = (piece.bottom - piece.top) * Magnification;
  const int words_per_row = (width + WordBits - 1) / WordBits;
  std::vector<potrace_word> words(static_cast<std::size_t>(words_per_row) * height);
  for (const InkRun& run : piece.runs) {
    for (int copy = 0; copy < Magnification; ++copy) {
      potrace_word* row =
          &words[static_cast<std::size_t>((run.y - piece.top) * Magnification + copy) *
                 words_per_row];
      SetBits(row, (run.x0 - piece.left) * Magnification, (run.x1 - piece.left) * Magnification);
    }
  }
  // Holes go in as ink, traced as patches are: where they touch at a corner they are kept
  // apart (the ink between joins), as a hole is traced among its ink, and their outlines
  // turned round to run as a hole's do.
  const bool holes = piece.kind == PieceKind::Holes;
  const potrace_bitmap_t bitmap{width, height, words_per_row, words.data()};
  const std::unique_ptr<potrace_state_t, StateDeleter> state(
      potrace_trace(holes ? &hole_param : &ink_param, &bitmap));
  if (!state || state->status != POTRACE_STATUS_OK) return std::nullopt;
  const Point corner{static_cast<double>(piece.left), static_cast<double>(piece.top)};
  std::vector<Outline> outlines;
  for (const potrace_path_t* path = state->plist; path != nullptr; path = path->next) {
    if (path->curve.n == 0) continue;
    outlines.push_back(holes ? Reversed(OutlineOf(path->curve, corner))
                             : OutlineOf(path->curve, corner));
  }
  return outlines;
}

}  // namespace

std::optional<std::vector<Outline>> TraceOutlines(const platform::MonoBitmap& picture, int pieces,
                                                  int threads) {
  assert(pieces >= 1 && threads >= 1);
  const std::vector<InkPiece> parted = InkInPieces(picture, pieces);

  std::unique_ptr<potrace_param_t, ParamDeleter> param(potrace_param_default());
  if (!param) return std::nullopt;
  param->turdsize = 0;  // a single dot of a drawing is ink too
  // Ink pixels touching at a corner are one patch (and a slanted line one outline), and each
  // such turn is decided by that alone, not by the ink around (potrace's usual "minority"
  // rule looks a pixel and more around the corner): so a patch traced without its neighbours
  // comes out as it does among them.
  param->turnpolicy = POTRACE_TURNPOLICY_BLACK;
  // Potrace's usual corner threshold (1) rounds the ends of long thin lines away; at 0.6 they
  // stay square and curves are still smoothed.
  param->alphamax = 0.6;
  // Joining curves into longer ones finds next to nothing to join in a drawing traced so, and
  // takes a sixth more time.
  param->opticurve = 0;
  // For holes traced as ink: their corners kept apart.
  potrace_param_t hole_param = *param;
  hole_param.turnpolicy = POTRACE_TURNPOLICY_WHITE;

  // The pieces with ink, dearest first, so that the last to finish is a cheap one.
  std::vector<int> order;
  for (int i = 0; i < static_cast<int>(parted.size()); ++i) {
    if (!parted[i].runs.empty()) order.push_back(i);
  }
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return parted[a].cost > parted[b].cost; });

  // Potrace keeps no state of its own between calls (its library has no writable data but the
  // C runtime's), only reads the parameters, and works in each call's bitmap and state alone:
  // the pieces are traced on several threads at once, the dearest on this thread. No more
  // threads than it takes for the others to be done when the dearest piece is: more would not
  // finish sooner, and each costs its own memory, first touched page by page.
  long total_cost = 0;
  for (const int i : order) total_cost += parted[i].cost;
  const long useful_threads =
      order.empty() ? 1 : (total_cost + parted[order[0]].cost - 1) / parted[order[0]].cost;
  std::vector<std::optional<std::vector<Outline>>> traced(parted.size());
  ShareOut(order.size(), static_cast<int>(std::min<long>(threads, useful_threads)),
           [&](std::size_t k) {
             try {
               traced[order[k]] = TracePiece(parted[order[k]], *param, hole_param);
             } catch (const std::bad_alloc&) {
               // Left empty: the tracing fails as a whole below.
             }
           });

  // Gathered in the pieces' order, whatever the threads.
  std::size_t count = 0;
  for (const int i : order) {
    if (!traced[i]) return std::nullopt;
    count += traced[i]->size();
  }
  std::vector<Outline> outlines;
  outlines.reserve(count);
  for (auto& piece : traced) {
    if (piece) std::move(piece->begin(), piece->end(), std::back_inserter(outlines));
  }
  return outlines;
}

}  // namespace tools::pictures
