#include "editor/tools/panel_plot.h"

#include <cstdint>

#include "editor/editor.h"
#include "editor/surface/panel_memory.h"
#include "editor/surface/pixels.h"
#include "editor/tools/panel_address.h"
#include "formats/panel_layout.h"

namespace editor::tools {

void PanelPlot(Editor& editor, int x, int y) {
  surface::DrawingState& drawing = editor.surface.drawing;
  if (x >= 0 && x < editor.surface.format.width_px && y >= 0 && y < formats::PanelRows) {
    const PanelByteLocation at = PanelByteAddress(y, x);
    std::uint8_t& byte = surface::PanelOf(editor).BlockAt(at.block)[at.offset];
    const auto mask = static_cast<std::uint8_t>(0x80 >> (x & 7));
    byte = drawing.plot_mode == surface::PlotMode::Xor ? byte ^ mask : byte | mask;
  }
  // The coordinates are 16-bit words shifted as unsigned, so a point left of or above the
  // panel lands far off the screen and the clip window drops it.
  drawing.plot_mode = surface::PlotMode::Or;
  const int reduced_x =
      (static_cast<std::uint16_t>(x) >> 2) + editor.surface.format.reduced_view_left;
  const int reduced_y = static_cast<std::uint16_t>(y) >> 2;
  surface::PlotPixel(editor, reduced_x, reduced_y);
}

}  // namespace editor::tools
