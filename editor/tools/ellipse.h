#pragma once

#include "editor/surface/surface_state.h"
#include "editor/tools/line_raster.h"

namespace editor {
struct Editor;
}

// The ellipse inscribed in a block, with no correction for the pixel aspect ratio.
namespace editor::tools {

// The pixels of the ellipse inscribed in the block with corners `anchor` and `cursor` (in any
// order), handed to `plot` in drawing order, each once (except where a flat curve meets the
// horizontal axis away from its ends, whose symmetric points coincide). Blocks under 4 or
// from 512 pixels wide, or under 3 pixels high, give none.
void EllipsePoints(surface::ScreenPoint anchor, surface::ScreenPoint cursor, PlotRef plot);

// Draws the ellipse inscribed in the block from the anchor corner to the cursor target through
// the clipped screen plot, ORed or XORed by the plot mode: the circle tool's rubber band and
// its figure.
void DrawEllipseInBlock(Editor& editor);

}  // namespace editor::tools
