#include "tools/pictures/outline_trace.h"

#include <potracelib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <memory>

namespace tools::pictures {
namespace {

constexpr int WordBits = sizeof(potrace_word) * CHAR_BIT;
// Potrace fits its outlines within half a pixel of the ink's edge, which would thin a line one
// pixel wide to half its weight and round its ends away; traced from pixels made 3 x 3, the
// outline keeps within a sixth of a pixel and every line its weight.
constexpr int Magnification = 3;
constexpr int ByteBits = 8 * Magnification;  // a picture byte's pixels, magnified

// Each byte of eight pixels as the 24 bits of the same pixels three wide.
constexpr std::array<std::uint32_t, 256> MagnifiedByte = [] {
  std::array<std::uint32_t, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    for (int bit = 0; bit < 8; ++bit) {
      if (byte & (0x80 >> bit))
        table[byte] |= ((1u << Magnification) - 1) << (ByteBits - Magnification * (bit + 1));
    }
  }
  return table;
}();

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

std::optional<std::vector<Outline>> TraceOutlines(const platform::MonoBitmap& picture) {
  // Potrace takes rows of machine words, leftmost pixel in the top bit of the first word. Row y
  // of the picture goes into potrace's rows from y, so its coordinates come out counted from
  // the top. Every pixel goes in as a square of Magnification x Magnification.
  const int width = picture.width * Magnification;
  const int height = picture.height * Magnification;
  const int words_per_row = (width + WordBits - 1) / WordBits;
  std::vector<potrace_word> words(static_cast<std::size_t>(words_per_row) * height);
  for (int y = 0; y < picture.height; ++y) {
    potrace_word* row = &words[static_cast<std::size_t>(y) * Magnification * words_per_row];
    const std::uint8_t* bytes = &picture.bits[static_cast<std::size_t>(y) * picture.row_bytes];
    for (int i = 0; i < (picture.width + 7) / 8; ++i) {
      // Bits past the last pixel are not ink.
      const int pixels = std::min(8, picture.width - 8 * i);
      const std::uint8_t byte = bytes[i] & (0xFF00 >> pixels);
      if (byte == 0) continue;
      // The byte's 8 pixels as 24 bits, placed from bit 24 i of the row; they may straddle
      // two words.
      const std::uint64_t bits = MagnifiedByte[byte];
      const int at = ByteBits * i;
      const int shift = WordBits - ByteBits - at % WordBits;
      if (shift >= 0) {
        row[at / WordBits] |= static_cast<potrace_word>(bits) << shift;
      } else {
        row[at / WordBits] |= static_cast<potrace_word>(bits >> -shift);
        row[at / WordBits + 1] |= static_cast<potrace_word>(bits) << (WordBits + shift);
      }
    }
    for (int copy = 1; copy < Magnification; ++copy) {
      std::copy(row, row + words_per_row, row + copy * words_per_row);
    }
  }
  potrace_bitmap_t bitmap{width, height, words_per_row, words.data()};

  std::unique_ptr<potrace_param_t, ParamDeleter> param(potrace_param_default());
  if (!param) return std::nullopt;
  param->turdsize = 0;  // a single dot of a drawing is ink too
  // Potrace's usual corner threshold (1) rounds the ends of long thin lines away; at 0.6 they
  // stay square and curves are still smoothed.
  param->alphamax = 0.6;
  std::unique_ptr<potrace_state_t, StateDeleter> state(potrace_trace(param.get(), &bitmap));
  if (!state || state->status != POTRACE_STATUS_OK) return std::nullopt;

  std::vector<Outline> outlines;
  for (const potrace_path_t* path = state->plist; path != nullptr; path = path->next) {
    if (path->curve.n > 0) outlines.push_back(OutlineOf(path->curve));
  }
  return outlines;
}

}  // namespace tools::pictures
