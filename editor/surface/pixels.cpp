#include "editor/surface/pixels.h"

#include <algorithm>
#include <array>

#include "editor/editor.h"
#include "editor/surface/screen_window.h"

namespace editor::surface {
namespace {

constexpr int ScreenRows = 200;

}  // namespace

void PlotScreenPixel(Editor& editor, int x, int y) {
  if (x < 0 || x >= ScreenWidthPx || y < 0 || y >= ScreenRows) return;
  std::uint8_t& byte = VideoOf(editor)[PixelAddress(x, y)];
  if (editor.surface.drawing.plot_mode == PlotMode::Xor) {
    byte ^= PixelMask(x);
  } else {
    byte |= PixelMask(x);
  }
}

void PlotPixel(Editor& editor, int x, int y) {
  const ClipWindow& clip = editor.surface.drawing.clip;
  if (x < clip.x_min || x > clip.x_max || y < clip.y_min || y > clip.y_max) return;
  // A clip window is never wider than the screen, but the plot must not leave video memory
  // whatever a caller set.
  PlotScreenPixel(editor, x, y);
}

void ChangeScreenBlock(Editor& editor, int x0, int y0, int x1, int y1, BlockChange change) {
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
    for (int column = first; column <= last; ++column) {
      if (change == BlockChange::Invert) {
        row[column] ^= mask_row[column];
      } else {
        row[column] &= static_cast<std::uint8_t>(~mask_row[column]);
      }
    }
  }
}

void InvertBlock(Editor& editor, int x0, int y0, int x1, int y1) {
  // Callers keep the block on the screen; a block that strays is cut at the screen's edges
  // rather than written past video memory.
  ChangeScreenBlock(editor, x0, y0, x1, y1, BlockChange::Invert);
}

}  // namespace editor::surface
