#include "editor/tools/line_raster.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdlib>

namespace editor::tools {
namespace {

// The rows (or columns) follow a fixed-point line with one decimal digit: products are
// 32-bit in the drawing's coordinate ranges and quotients truncate toward zero, as C++'s
// division does. 64-bit arithmetic gives the same results there and cannot overflow for any
// pair of 16-bit points.
std::int64_t RoundTenths(std::int64_t v) {
  std::int64_t q = v / 10;
  // Only a remainder above 5 rounds up: x.5 rounds down, and a negative value never rounds.
  if (v % 10 > 5) ++q;
  return q;
}

// An arrowhead across an x-major line, d columns from its point: 4 pixels tall at d = 2..3,
// 6 at d = 4..5, around the line's two rows.
void ArrowheadX(int point_x, int x, int y, PlotRef plot) {
  const int d = std::abs(point_x - x);
  if (d < 2 || d > 5) return;
  for (int j = d >> 1; j >= 1; --j) {
    plot(x, y + j + 1);
    plot(x, y - j);
  }
}

// An arrowhead across a y-major line, d rows from its point: 5, 7 and 9 pixels wide at
// d = 1, 2 and 3, around the line's three columns. Wider than the x-major head because the
// screen's pixels are about 2.4 times as tall as they are wide.
void ArrowheadY(int point_y, int x, int y, PlotRef plot) {
  const int d = std::abs(point_y - y);
  if (d < 1 || d > 3) return;
  for (int j = d; j >= 1; --j) {
    plot(x + j + 1, y);
    plot(x - j - 1, y);
  }
}

// One pixel of an x-major line, the k-th counted from the end point.
void ApplyStyleX(const LineEnds& line, LineStyle style, int x, int y, int k, PlotRef plot) {
  switch (style) {
    case LineStyle::Fina:
      plot(x, y);
      return;
    case LineStyle::Media:
      plot(x, y + 1);
      plot(x, y);
      return;
    case LineStyle::Grossa:
      plot(x, y + 1);
      plot(x, y);
      plot(x, y - 1);
      return;
    case LineStyle::Pontilhada:
      if (k % 3 == 0) plot(x, y);
      return;
    case LineStyle::Tracejada:
      if (k % 12 <= 5) plot(x, y);
      return;
    case LineStyle::TracoPonto:
      if (k % 13 <= 5 || k % 13 == 9) plot(x, y);
      return;
    case LineStyle::SetaDupla:
      ArrowheadX(line.xs, x, y, plot);
      [[fallthrough]];
    case LineStyle::SetaUnica:
      ArrowheadX(line.xe, x, y, plot);
      plot(x, y + 1);
      plot(x, y);
      return;
  }
}

// The three-column span of a medium y-major line on row y.
void SpanY3(int x, int y, PlotRef plot) {
  plot(x + 1, y);
  plot(x, y);
  plot(x - 1, y);
}

// The five-column span of a thick y-major line on row y.
void SpanY5(int x, int y, PlotRef plot) {
  for (int dx = 2; dx >= -2; --dx) plot(x + dx, y);
}

// One pixel of a y-major line, the k-th counted from the end point. The wide spans get one
// more row at the line's lower end (medium and thick) and its upper end (thick).
void ApplyStyleY(const LineEnds& line, LineStyle style, int x, int y, int k, PlotRef plot) {
  const int lower_y = line.ys > line.ye ? line.ys : line.ye;
  const int upper_y = line.ys > line.ye ? line.ye : line.ys;
  switch (style) {
    case LineStyle::Fina:
      plot(x, y);
      return;
    case LineStyle::Media:
      SpanY3(x, y, plot);
      if (y == lower_y) SpanY3(x, y + 1, plot);
      return;
    case LineStyle::Grossa:
      SpanY5(x, y, plot);
      if (y == lower_y) SpanY5(x, y + 1, plot);
      if (y == upper_y) SpanY5(x, y - 1, plot);
      return;
    case LineStyle::Pontilhada:
      if (k % 2 == 0) plot(x, y);
      return;
    case LineStyle::Tracejada:
      if (k % 6 <= 2) plot(x, y);
      return;
    case LineStyle::TracoPonto:
      if (k % 9 <= 3 || k % 9 == 6) plot(x, y);
      return;
    case LineStyle::SetaDupla:
      ArrowheadY(line.ys, x, y, plot);
      [[fallthrough]];
    case LineStyle::SetaUnica:
      ArrowheadY(line.ye, x, y, plot);
      SpanY3(x, y, plot);
      return;
  }
}

// The steps i (0..steps, counted from the start point) whose major coordinate start +/- i lies
// in [low, high]; empty when first > last.
struct StepRange {
  int first = 0;
  int last = 0;
};

StepRange StepsWithin(int start, int end, int steps, std::int64_t low, std::int64_t high) {
  std::int64_t first = end > start ? low - start : start - high;
  std::int64_t last = end > start ? high - start : start - low;
  first = std::max<std::int64_t>(first, 0);
  last = std::min<std::int64_t>(last, steps);
  return {static_cast<int>(first), static_cast<int>(last)};
}

}  // namespace

void RasteriseXMajor(const LineEnds& line, LineStyle style, PlotRef plot,
                     const RasterWindow& window) {
  assert(line.xs != line.xe);
  const std::int64_t rise = line.ye - line.ys;
  const std::int64_t run = line.xe - line.xs;
  const std::int64_t intercept =
      10 * std::int64_t{line.ys} - 10 * std::int64_t{line.xs} * rise / run;
  const int dx = std::abs(line.xe - line.xs);
  // Every pixel of an x-major step is in its own column.
  const StepRange steps = StepsWithin(line.xs, line.xe, dx, window.x_min, window.x_max);
  // From the end point back to the start point, so every pattern is phased from the end: the
  // step i is the (dx - i + 1)-th.
  for (int i = steps.last; i >= steps.first; --i) {
    const int x = line.xs < line.xe ? line.xs + i : line.xs - i;
    const std::int64_t v = 10 * std::int64_t{x} * rise / run + intercept;
    ApplyStyleX(line, style, x, static_cast<int>(RoundTenths(v)), dx - i + 1, plot);
  }
}

void RasteriseYMajor(const LineEnds& line, LineStyle style, PlotRef plot,
                     const RasterWindow& window) {
  assert(line.ys != line.ye);
  const std::int64_t rise = line.xe - line.xs;
  const std::int64_t run = line.ye - line.ys;
  const std::int64_t intercept =
      10 * std::int64_t{line.xs} - 10 * std::int64_t{line.ys} * rise / run;
  const int dy = std::abs(line.ye - line.ys);
  // A y-major step plots on its own row, and the wide spans one row beyond the line's ends.
  const StepRange steps = StepsWithin(line.ys, line.ye, dy, std::int64_t{window.y_min} - 1,
                                      std::int64_t{window.y_max} + 1);
  for (int i = steps.last; i >= steps.first; --i) {
    const int y = line.ys < line.ye ? line.ys + i : line.ys - i;
    const std::int64_t v = 10 * std::int64_t{y} * rise / run + intercept;
    ApplyStyleY(line, style, static_cast<int>(RoundTenths(v)), y, dy - i + 1, plot);
  }
}

void RasteriseStyledLine(const LineEnds& line, LineStyle style, PlotRef plot,
                         const RasterWindow& window) {
  const int dx = std::abs(line.xe - line.xs);
  const int dy = std::abs(line.ye - line.ys);
  if (dx > dy) {
    RasteriseXMajor(line, style, plot, window);
  } else if (dx + dy != 0) {
    RasteriseYMajor(line, style, plot, window);
  }
}

}  // namespace editor::tools
