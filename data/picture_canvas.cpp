#include "data/picture_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/cp437_font.h"

namespace data {
namespace {

// The centre of pixel (x, y) in visual units.
double VisualX(int x) { return x + 0.5; }
double VisualY(int y) { return (y + 0.5) * PixelAspect; }

// Visits the pixels of a one-pixel line; `plot` gets each pixel and the visual distance from the
// first one.
template <typename Plot>
void WalkLine(int x0, int y0, int x1, int y1, Plot plot) {
  int dx = std::abs(x1 - x0);
  int dy = -std::abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1;
  int sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  int x = x0;
  int y = y0;
  for (;;) {
    plot(x, y, std::hypot(VisualX(x) - VisualX(x0), VisualY(y) - VisualY(y0)));
    if (x == x1 && y == y1) return;
    int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x += sx;
    }
    if (doubled <= dx) {
      error += dx;
      y += sy;
    }
  }
}

}  // namespace

void FillRect(Bitmap& picture, int x0, int y0, int x1, int y1) {
  for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) {
    for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) picture.Set(x, y, true);
  }
}

void FrameRect(Bitmap& picture, int x0, int y0, int x1, int y1, int side_px, int edge_rows) {
  FillRect(picture, x0, y0, x1, y0 + edge_rows - 1);
  FillRect(picture, x0, y1 - edge_rows + 1, x1, y1);
  FillRect(picture, x0, y0, x0 + side_px - 1, y1);
  FillRect(picture, x1 - side_px + 1, y0, x1, y1);
}

void DrawLine(Bitmap& picture, int x0, int y0, int x1, int y1) {
  WalkLine(x0, y0, x1, y1, [&](int x, int y, double) { picture.Set(x, y, true); });
}

void DrawCentreLine(Bitmap& picture, int x0, int y0, int x1, int y1) {
  // Dash 14, gap 3, dot 2, gap 3, stretched or squeezed a little so that the line starts and
  // ends with a whole dash, as drafting does. A line too short for one period stays solid.
  constexpr double Dash = 14.0, DotStart = 17.0, DotEnd = 19.0, Period = 22.0;
  double length = std::hypot(VisualX(x1) - VisualX(x0), VisualY(y1) - VisualY(y0));
  double periods = std::round((length - Dash) / Period);
  double scale = periods >= 1 ? (length - Dash) / (periods * Period) : 0;
  WalkLine(x0, y0, x1, y1, [&](int x, int y, double along) {
    double phase = scale > 0 ? std::fmod(along / scale, Period) : 0;
    if (phase < Dash || (phase >= DotStart && phase < DotEnd)) picture.Set(x, y, true);
  });
}

void DrawCircle(Bitmap& picture, int cx, int cy, double radius, double stroke) {
  double outer = radius + stroke / 2;
  double inner = radius - stroke / 2;
  int rows = static_cast<int>(std::ceil(outer / PixelAspect)) + 1;
  int columns = static_cast<int>(std::ceil(outer)) + 1;
  for (int y = cy - rows; y <= cy + rows; ++y) {
    for (int x = cx - columns; x <= cx + columns; ++x) {
      double distance = std::hypot(VisualX(x) - VisualX(cx), VisualY(y) - VisualY(cy));
      if (distance >= inner && distance <= outer) picture.Set(x, y, true);
    }
  }
}

void DrawArrowhead(Bitmap& picture, int tip_x, int tip_y, double dx, double dy, double length,
                   double width) {
  double norm = std::hypot(dx, dy);
  double ux = dx / norm;
  double uy = dy / norm;
  double px = VisualX(tip_x);
  double py = VisualY(tip_y);
  int reach_x = static_cast<int>(std::ceil(length + width)) + 1;
  int reach_y = static_cast<int>(std::ceil((length + width) / PixelAspect)) + 1;
  for (int y = tip_y - reach_y; y <= tip_y + reach_y; ++y) {
    for (int x = tip_x - reach_x; x <= tip_x + reach_x; ++x) {
      // Distance back from the tip along the arrow, and across it.
      double back = -((VisualX(x) - px) * ux + (VisualY(y) - py) * uy);
      double across = std::abs(-(VisualX(x) - px) * uy + (VisualY(y) - py) * ux);
      // The base is bevelled, its corners a quarter of the length short of the centre: at the
      // screen's coarse rows a flat base reads as a block rather than a point.
      double half_width = width / 2;
      bool within_sides = across <= (back + 0.5) * half_width / length;
      bool before_base = back <= length - length / 4 * (across / half_width);
      if (back >= -0.5 && within_sides && before_base) {
        picture.Set(x, y, true);
      }
    }
  }
}

void HatchRect(Bitmap& picture, int x0, int y0, int x1, int y1, double spacing) {
  // A line rising to the right keeps x + y (in visual units) constant; each row gets the run of
  // pixels where that sum crosses a multiple of the spacing, so the strokes join up.
  for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) {
    for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) {
      double phase = std::fmod(x + y * PixelAspect, spacing);
      if (phase < PixelAspect) picture.Set(x, y, true);
    }
  }
}

void DrawText(Bitmap& picture, int x, int y, std::string_view text, int scale_x, int scale_y) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::span<const std::uint8_t, 8> glyph =
        platform::Cp437Glyph(static_cast<std::uint8_t>(text[i]));
    int left = x + static_cast<int>(i) * 8 * scale_x;
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        if (!((glyph[row] >> (7 - column)) & 1)) continue;
        FillRect(picture, left + column * scale_x, y + row * scale_y,
                 left + (column + 1) * scale_x - 1, y + (row + 1) * scale_y - 1);
      }
    }
  }
}

void DrawTitleText(Bitmap& picture, int x, int y, std::string_view text, int scale_x, int scale_y) {
  Bitmap letters = Bitmap::Blank(TextWidthPx(text, scale_x), 8 * scale_y);
  DrawText(letters, 0, 0, text, scale_x, scale_y);
  int shadow_x = scale_x;
  int shadow_y = scale_y / 2 + 1;
  auto near_letter = [&](int column, int row) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -2; dx <= 2; ++dx) {
        if (letters.Get(column + dx, row + dy)) return true;
      }
    }
    return false;
  };
  for (int row = 0; row < letters.height + shadow_y; ++row) {
    for (int column = 0; column < letters.width + shadow_x; ++column) {
      bool inside = letters.Get(column, row);
      bool edge = inside && !(letters.Get(column - 2, row) && letters.Get(column + 2, row) &&
                              letters.Get(column, row - 1) && letters.Get(column, row + 1));
      bool shadow = letters.Get(column - shadow_x, row - shadow_y) && !near_letter(column, row);
      if (edge || shadow) picture.Set(x + column, y + row, true);
    }
  }
}

}  // namespace data
