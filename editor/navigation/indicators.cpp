#include "editor/navigation/indicators.h"

#include <array>

#include "editor/editor.h"
#include "editor/surface/screen_blocks.h"
#include "editor/ui/status_line.h"

namespace editor::navigation {
namespace {

constexpr std::uint8_t IndicatorColumn = 77;
constexpr int MapLeft = 624;
constexpr int MapTop = 192;
constexpr int MapRight = 639;
constexpr int MapBottom = 199;

// The outline's width less one: 3 pixels for every half screen (320 pixels) of the panel's width.
int MapOutlineWidth(formats::PanelFormat format) {
  switch (format) {
    case formats::PanelFormat::Columns80:
      return 8;
    case formats::PanelFormat::Laser:
      return 11;
    case formats::PanelFormat::Columns132:
      return 14;
  }
  return 8;
}

}  // namespace

void ShowMixingIndicator(Editor& editor) {
  ui::SetCursor(editor, ui::StatusRow, IndicatorColumn);
  const std::array<char, 2> text = {editor.surface.cursor.mixing, '$'};
  ui::Print(editor, {text.data(), text.size()});
}

void DrawPositionMap(Editor& editor) {
  if (editor.key_reader.SilentPlayback()) return;
  surface::ClearScreenRectangle(editor, MapLeft, MapTop, MapRight, MapBottom);

  surface::DrawingState& drawing = editor.surface.drawing;
  const surface::PlotMode saved_mode = drawing.plot_mode;
  drawing.plot_mode = surface::PlotMode::Xor;
  surface::DrawRectangleOutline(editor, MapLeft, MapTop,
                                MapLeft + MapOutlineWidth(editor.surface.format.format), MapBottom,
                                {.horizontal = 1, .vertical = 0});

  // The marker moves 3 pixels per half screen (4 window columns); a column just short of the
  // next half screen already counts as it.
  const surface::WindowPosition window = editor.surface.window;
  const int mx = MapLeft + 3 * (window.column / 4 + (window.column % 4 == 3 ? 1 : 0));
  const int my = MapTop + window.row / 4;
  drawing.plot_mode = surface::PlotMode::Or;
  surface::DrawRectangleOutline(editor, mx, my, mx + 5, my + 1, {});
  drawing.plot_mode = saved_mode;
}

}  // namespace editor::navigation
