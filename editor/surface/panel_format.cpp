/*
 * Switches the editor to a panel format by combining the format's geometry with a small table of
 * window limits. Only settings change, so the caller redraws the screen.
 */
#include "editor/surface/panel_format.h"

#include <algorithm>

#include "editor/editor.h"

namespace editor::surface {
namespace {

struct FormatWindow {
  std::uint8_t largest_column;
  std::int16_t reduced_view_left;  // centres the quarter-size panel on the 640-pixel screen
};

// The left edge is half of what the quarter-size panel leaves free: for Columns80, 640 - 2 * 200 =
// 240 pixels, a quarter of 960.
constexpr FormatWindow WindowOf(formats::PanelFormat format) {
  switch (format) {
    case formats::PanelFormat::Columns80:
      return {4, 200};
    case formats::PanelFormat::Columns132:
      return {12, 120};
    case formats::PanelFormat::Laser:
      return {7, 168};
  }
  return {4, 200};
}

}  // namespace

void SetPanelFormat(Editor& editor, formats::PanelFormat format) {
  const formats::PanelGeometry geometry = formats::GeometryOf(format);
  const FormatWindow window = WindowOf(format);
  PanelFormatSettings& settings = editor.surface.format;
  settings.format = format;
  settings.width_px = geometry.width_px;
  settings.row_bytes = geometry.row_bytes;
  settings.largest_column = window.largest_column;
  settings.largest_row = 24;
  settings.reduced_view_left = window.reduced_view_left;
  // The column is only ever lowered: 9 becomes 7 under Laser and stays 7 on returning to
  // Columns132.
  editor.surface.window.column = std::min(editor.surface.window.column, window.largest_column);
  editor.surface.paragraph = {0, window.largest_column, 0, ScreenWidthPx - 1};
}

}  // namespace editor::surface
