#include "editor/tools/styled_line.h"

#include "editor/editor.h"
#include "editor/surface/pixels.h"
#include "editor/tools/line_raster.h"
#include "editor/tools/panel_plot.h"

namespace editor::tools {

void DrawStyledLine(Editor& editor) {
  const surface::ScreenPoint start = editor.surface.block.anchor;
  const surface::ScreenPoint end = editor.surface.cursor.target;
  const LineEnds line{start.x, start.y, end.x, end.y};
  const auto style = static_cast<LineStyle>(editor.tools.current_style);
  if (editor.surface.drawing.target == surface::PlotTarget::Panel) {
    RasteriseStyledLine(line, style, [&](int x, int y) { PanelPlot(editor, x, y); });
  } else {
    RasteriseStyledLine(line, style, [&](int x, int y) { surface::PlotPixel(editor, x, y); });
  }
}

void DropArrowStyle(Editor& editor) {
  if (editor.tools.general_style >= static_cast<std::uint8_t>(LineStyle::SetaUnica))
    editor.tools.general_style = LineStyleMedia;
}

}  // namespace editor::tools
