#include "tools/pictures/outline_trace.h"

#include <potracelib.h>

#include <algorithm>
#include <climits>
#include <memory>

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

Point PointOf(const potrace_dpoint_t& point) {
  return {point.x / Magnification, point.y / Magnification};
}

Outline OutlineOf(const potrace_curve_t& curve) {
  Outline outline;
  outline.segments.reserve(2 * curve.n);
  outline.start = PointOf(curve.c[curve.n - 1][2]);
  for (int i = 0; i < curve.n; ++i) {
    const potrace_dpoint_t* c = curve.c[i];
    if (curve.tag[i] == POTRACE_CORNER) {
      // A corner: straight to the vertex, then straight on to the segment's end.
      outline.segments.push_back({false, {}, {}, PointOf(c[1])});
      outline.segments.push_back({false, {}, {}, PointOf(c[2])});
    } else {
      outline.segments.push_back({true, PointOf(c[0]), PointOf(c[1]), PointOf(c[2])});
    }
  }
  return outline;
}

}  // namespace

std::optional<std::vector<Outline>> TraceOutlines(const platform::MonoBitmap& picture,
                                                  int pieces) {
  // Potrace takes rows of machine words, leftmost pixel in the top bit of the first word. Row y
  // of the picture goes into potrace's rows from y, so its coordinates come out counted from
  // the top. Every pixel goes in as a square of Magnification x Magnification.
  const int width = picture.width * Magnification;
  const int height = picture.height * Magnification;
  const int words_per_row = (width + WordBits - 1) / WordBits;
  std::vector<potrace_word> words(static_cast<std::size_t>(words_per_row) * height);
  potrace_bitmap_t bitmap{width, height, words_per_row, words.data()};
  const std::vector<InkRun> runs = InkRunsInPieces(picture, pieces);

  std::unique_ptr<potrace_param_t, ParamDeleter> param(potrace_param_default());
  if (!param) return std::nullopt;
  param->turdsize = 0;  // a single dot of a drawing is ink too
  // Potrace's usual corner threshold (1) rounds the ends of long thin lines away; at 0.6 they
  // stay square and curves are still smoothed.
  param->alphamax = 0.6;
  // Joining curves into longer ones finds next to nothing to join in a drawing traced so, and
  // takes a sixth more time.
  param->opticurve = 0;

  std::vector<Outline> outlines;
  for (int piece = 0; piece < pieces; ++piece) {
    std::fill(words.begin(), words.end(), 0);
    bool ink = false;
    for (const InkRun& run : runs) {
      if (run.piece != piece) continue;
      ink = true;
      for (int copy = 0; copy < Magnification; ++copy) {
        potrace_word* row =
            &words[static_cast<std::size_t>(run.y * Magnification + copy) * words_per_row];
        SetBits(row, run.x0 * Magnification, run.x1 * Magnification);
      }
    }
    if (!ink) continue;
    // Each piece's state is freed before the next is traced, so its memory serves again.
    std::unique_ptr<potrace_state_t, StateDeleter> state(potrace_trace(param.get(), &bitmap));
    if (!state || state->status != POTRACE_STATUS_OK) return std::nullopt;
    for (const potrace_path_t* path = state->plist; path != nullptr; path = path->next) {
      if (path->curve.n > 0) outlines.push_back(OutlineOf(path->curve));
    }
  }
  return outlines;
}

}  // namespace tools::pictures
