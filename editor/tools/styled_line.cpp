#include "editor/tools/styled_line.h"

#include <algorithm>

#include "editor/editor.h"
#include "editor/surface/pixels.h"
#include "editor/tools/line_raster.h"
#include "editor/tools/panel_plot.h"

namespace editor::tools {
namespace {

// How far from its line a style or an arrowhead puts a pixel, with room to spare.
constexpr int StyleReach = 8;

// True when the whole line lies beyond one edge of the clip window, so that none of its
// pixels can be plotted: a symbol traced at its natural size can reach thousands of pixels
// off the screen.
bool BeyondOneEdge(const LineEnds& line, const surface::ClipWindow& clip) {
  return std::max(line.xs, line.xe) < clip.x_min - StyleReach ||
         std::min(line.xs, line.xe) > clip.x_max + StyleReach ||
         std::max(line.ys, line.ye) < clip.y_min - StyleReach ||
         std::min(line.ys, line.ye) > clip.y_max + StyleReach;
}

}  // namespace

void DrawStyledLine(Editor& editor) {
  const surface::ScreenPoint start = editor.surface.block.anchor;
  const surface::ScreenPoint end = editor.surface.cursor.target;
  const LineEnds line{start.x, start.y, end.x, end.y};
  const auto style = static_cast<LineStyle>(editor.tools.current_style);
  if (editor.surface.drawing.target == surface::PlotTarget::Panel) {
    RasteriseStyledLine(line, style, [&](int x, int y) { PanelPlot(editor, x, y); });
  } else if (const surface::ClipWindow& clip = editor.surface.drawing.clip;
             !BeyondOneEdge(line, clip)) {
    // The steps outside the clip window are not walked; PlotPixel still clips what is.
    RasteriseStyledLine(line, style, [&](int x, int y) { surface::PlotPixel(editor, x, y); },
                        {clip.x_min, clip.x_max, clip.y_min, clip.y_max});
  }
}

void DropArrowStyle(Editor& editor) {
  if (editor.tools.general_style >= static_cast<std::uint8_t>(LineStyle::SetaUnica))
    editor.tools.general_style = LineStyleMedia;
}

}  // namespace editor::tools
