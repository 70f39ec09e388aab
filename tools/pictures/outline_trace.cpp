#include "tools/pictures/outline_trace.h"

#include <potracelib.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>

namespace tools::pictures {
namespace {

constexpr int WordBits = sizeof(potrace_word) * CHAR_BIT;
constexpr int BytesPerWord = sizeof(potrace_word);

struct ParamDeleter {
  void operator()(potrace_param_t* param) const { potrace_param_free(param); }
};
struct StateDeleter {
  void operator()(potrace_state_t* state) const { potrace_state_free(state); }
};

Point PointOf(const potrace_dpoint_t& point) { return {point.x, point.y}; }

Outline OutlineOf(const potrace_curve_t& curve) {
  Outline outline;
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

std::optional<std::vector<Outline>> TraceOutlines(const platform::MonoBitmap& picture) {
  // Potrace takes rows of machine words, leftmost pixel in the top bit of the first word. Row y
  // of the picture goes into potrace's row y, so its coordinates come out counted from the top.
  const int words_per_row = (picture.width + WordBits - 1) / WordBits;
  std::vector<potrace_word> words(static_cast<std::size_t>(words_per_row) * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    potrace_word* row = &words[static_cast<std::size_t>(y) * words_per_row];
    const std::uint8_t* bytes = &picture.bits[static_cast<std::size_t>(y) * picture.row_bytes];
    for (int i = 0; i < (picture.width + 7) / 8; ++i) {
      // Bits past the last pixel are not ink.
      const int pixels = std::min(8, picture.width - 8 * i);
      const potrace_word byte = bytes[i] & (0xFF00 >> pixels);
      row[i / BytesPerWord] |= byte << (WordBits - 8 - 8 * (i % BytesPerWord));
    }
  }
  potrace_bitmap_t bitmap{picture.width, picture.height, words_per_row, words.data()};

  std::unique_ptr<potrace_param_t, ParamDeleter> param(potrace_param_default());
  if (!param) return std::nullopt;
  param->turdsize = 0;  // a single dot of a drawing is ink too
  std::unique_ptr<potrace_state_t, StateDeleter> state(potrace_trace(param.get(), &bitmap));
  if (!state || state->status != POTRACE_STATUS_OK) return std::nullopt;

  std::vector<Outline> outlines;
  for (const potrace_path_t* path = state->plist; path != nullptr; path = path->next) {
    if (path->curve.n > 0) outlines.push_back(OutlineOf(path->curve));
  }
  return outlines;
}

}  // namespace tools::pictures
