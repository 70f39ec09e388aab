#include "editor/surface/screen_blocks.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "editor/editor.h"
#include "editor/surface/pixels.h"
#include "editor/surface/screen_window.h"

namespace editor::surface {
namespace {

constexpr int ScreenRows = 200;  // the drawing rows and the status line's eight

void PlotUnclipped(Editor& editor, int x, int y) {
  if (x < 0 || x >= ScreenWidthPx || y < 0 || y >= ScreenRows) return;
  std::uint8_t& byte = VideoOf(editor)[PixelAddress(x, y)];
  if (editor.surface.drawing.plot_mode == PlotMode::Xor) {
    byte ^= PixelMask(x);
  } else {
    byte |= PixelMask(x);
  }
}

}  // namespace

void ClearScreenRectangle(Editor& editor, int x0, int y0, int x1, int y1) {
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, ScreenWidthPx - 1);
  y1 = std::min(y1, ScreenRows - 1);
  if (x0 > x1 || y0 > y1) return;

  // The mask row: the rectangle's bits of each byte column, the bits left of x0 and right of
  // x1 left out.
  const int first = x0 / 8;
  const int last = x1 / 8;
  std::array<std::uint8_t, ScreenRowBytes> mask_row{};
  std::fill(mask_row.begin() + first, mask_row.begin() + last + 1, std::uint8_t{0xFF});
  mask_row[first] &= static_cast<std::uint8_t>(0xFF >> (x0 % 8));
  mask_row[last] &= static_cast<std::uint8_t>(0xFF << (7 - x1 % 8));

  std::span<std::uint8_t, ScreenBytes> video = VideoOf(editor);
  for (int y = y0; y <= y1; ++y) {
    std::uint8_t* row = video.data() + PixelAddress(0, y);
    for (int column = first; column <= last; ++column)
      row[column] &= static_cast<std::uint8_t>(~mask_row[column]);
  }
}

void DrawRectangleOutline(Editor& editor, int x0, int y0, int x1, int y1, OutlineGaps gaps) {
  if (gaps.horizontal == 2 && editor.key_reader.SilentPlayback()) return;
  const int left = std::min(x0, x1);
  const int w = std::abs(x1 - x0);
  const int top = std::min(y0, y1);
  const int h = std::abs(y1 - y0);
  if (w != 0) {
    for (int k = w; k >= 0; k -= gaps.horizontal + 1) {
      PlotUnclipped(editor, left + k, top);
      if (h != 0) PlotUnclipped(editor, left + k, top + h);
    }
  }
  for (int k = h - 1; k >= 1; k -= gaps.vertical + 1) {
    PlotUnclipped(editor, left, top + k);
    if (w != 0) PlotUnclipped(editor, left + w, top + k);
  }
}

}  // namespace editor::surface
