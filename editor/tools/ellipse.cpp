#include "editor/tools/ellipse.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "editor/editor.h"
#include "editor/surface/pixels.h"

namespace editor::tools {
namespace {

constexpr int MinWidth = 4;
constexpr int WidthLimit = 512;  // keeps a squared within 16 bits
constexpr int MinHeight = 3;

}  // namespace

void EllipsePoints(surface::ScreenPoint anchor, surface::ScreenPoint cursor, PlotRef plot) {
  const int w = std::abs(cursor.x - anchor.x);
  if (w < MinWidth || w >= WidthLimit) return;
  const int a = w >> 1;
  const int cx = std::min(anchor.x, cursor.x) + a;
  const int h = std::abs(cursor.y - anchor.y);
  if (h < MinHeight) return;
  const int b = h >> 1;
  const int cy = std::min(anchor.y, cursor.y) + b;

  // The two points on the axes are plotted once; elsewhere the four quadrants.
  auto symmetric = [&](int x, int y) {
    plot(cx + x, cy + y);
    if (x != a && x != 0) {
      plot(cx - x, cy + y);
      plot(cx + x, cy - y);
    }
    plot(cx - x, cy - y);
  };

  const auto a2 = static_cast<std::uint16_t>(a * a);
  const auto b2 = static_cast<std::uint16_t>(b * b);
  int previous = -1;
  for (int x = a; x >= 0; --x) {
    const auto x2 = static_cast<std::uint16_t>(x * x);
    const auto t = static_cast<std::uint16_t>(std::uint32_t{x2} * b2 / a2);
    const int room = b2 - t;
    int y = b;
    while (y * y > room) --y;
    // Where the curve is steep, the rows between this column's point and the last one's.
    if (previous != -1) {
      for (int j = previous + 1; j < y; ++j) symmetric(x, j);
    }
    symmetric(x, y);
    previous = y;
  }
}

void DrawEllipseInBlock(Editor& editor) {
  EllipsePoints(editor.surface.block.anchor, editor.surface.cursor.target,
                [&](int x, int y) { surface::PlotPixel(editor, x, y); });
}

}  // namespace editor::tools
