#pragma once

#include <span>
#include <string>

#include "tools/pictures/outline_trace.h"

// Traced outlines written as vector drawings for other programs, at a given physical size.
namespace tools::pictures {

// Where the outlines of a picture of `width_px` x `height_px` go: each pixel is `pixel_width_mm`
// wide and `pixel_height_mm` tall.
struct DrawingScale {
  int width_px = 0;
  int height_px = 0;
  double pixel_width_mm = 0;
  double pixel_height_mm = 0;
  double WidthMm() const { return width_px * pixel_width_mm; }
  double HeightMm() const { return height_px * pixel_height_mm; }
};

// An SVG document of the given size in millimetres (its user unit a millimetre too), the
// outlines one black path filled by the non-zero rule, without any picture inside.
std::string SvgDrawing(std::span<const Outline> outlines, const DrawingScale& scale);

// An ASCII DXF drawing (AutoCAD R12, read by the CAD programs of today) in millimetres with
// y up, every outline a closed polyline on layer 0, its curves followed within `tolerance_px`
// of a pixel by straight pieces.
std::string DxfDrawing(std::span<const Outline> outlines, const DrawingScale& scale,
                       double tolerance_px = 0.1);

}  // namespace tools::pictures
