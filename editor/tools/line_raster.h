#pragma once

#include <climits>
#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>

// The line rasteriser: a line between two points in one of the eight line styles, as pixels
// handed to a plot function. It knows nothing of the screen or the panel; the callers decide
// where a pixel goes.
namespace editor::tools {

// The line styles, numbered as the items of the ESTILO menu.
enum class LineStyle : std::uint8_t {
  Fina = 1,        // thin, every pixel
  Media = 2,       // medium thickness
  Grossa = 3,      // thick
  Pontilhada = 4,  // dotted
  Tracejada = 5,   // dashed
  TracoPonto = 6,  // dash-dot
  SetaUnica = 7,   // medium, with an arrowhead at the end point
  SetaDupla = 8,   // medium, with arrowheads at both ends
};

// A line from its start point (the block's anchor corner) to its end point (the cursor target).
struct LineEnds {
  int xs = 0;
  int ys = 0;
  int xe = 0;
  int ye = 0;
};

// A reference to whatever callable takes a pixel (x, y). It does not own the callable, which
// must outlive the call it is passed to.
class PlotRef {
 public:
  template <typename F>
  requires(!std::same_as<std::remove_cvref_t<F>, PlotRef> && std::invocable<F&, int, int>)
      PlotRef(F&& plot)  // implicit, so a lambda can be passed where a PlotRef is asked for
      : object_(const_cast<void*>(static_cast<const void*>(std::addressof(plot)))),
        call_([](void* object, int x, int y) {
          (*static_cast<std::remove_reference_t<F>*>(object))(x, y);
        }) {}

  void operator()(int x, int y) const { call_(object_, x, y); }

 private:
  void* object_;
  void (*call_)(void*, int, int);
};

// The pixels a caller keeps, inclusive; the rasteriser may skip the steps of a line that can
// plot nothing inside them. A line is walked the same way whatever the window, so a style's
// pattern keeps its phase from the end point.
struct RasterWindow {
  int x_min = INT_MIN;
  int x_max = INT_MAX;
  int y_min = INT_MIN;
  int y_max = INT_MAX;
};

// The x-major half: one step per column from the end point back to the start point, each
// column's row by the fixed-point intercept rule. Needs xs != xe. The trail tool calls it
// directly.
void RasteriseXMajor(const LineEnds& line, LineStyle style, PlotRef plot,
                     const RasterWindow& window = {});

// The y-major half: the same with the axes exchanged, one step per row. Needs ys != ye.
void RasteriseYMajor(const LineEnds& line, LineStyle style, PlotRef plot,
                     const RasterWindow& window = {});

// The whole line: x-major when |dx| > |dy|, y-major otherwise; nothing when both points
// coincide.
void RasteriseStyledLine(const LineEnds& line, LineStyle style, PlotRef plot,
                         const RasterWindow& window = {});

}  // namespace editor::tools
