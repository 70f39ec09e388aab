/*
 * Draws rectangular frames into the panel around boxes marked on the screen. The command loops on
 * SymbolBoxLoop; each box it hands back, as an anchor corner and a cursor target, is converted to
 * panel pixels and its frame is plotted there. The panel_rectangle flag is up for as long as the
 * command runs and makes the shared box loop serve the rectangle's keys instead of tracing's.
 */
#include "editor/symbols/panel_rectangle.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "editor/editor.h"
#include "editor/surface/cursor.h"
#include "editor/symbols/symbol_box_loop.h"
#include "editor/tools/panel_plot.h"
#include "editor/ui/status_line.h"

namespace editor::symbols {
namespace {

constexpr std::string_view RectangleKeys = "F2-Estilo F3-Repete F4-Apaga";
// Padded to one width, so a shorter name fully overwrites a longer one on the status line.
constexpr std::array<std::string_view, FrameThicknessCount> ThicknessNames = {"FINA  ", "MEDIA ",
                                                                              "GROSSA"};
constexpr std::uint8_t ThicknessColumn = 39;
constexpr int PanelPixelsPerViewPixel = 4;

void ShowThickness(Editor& editor) {
  ui::SetCursor(editor, ui::StatusRow, ThicknessColumn);
  // The remainder keeps the index inside the table whatever value the state holds.
  ui::Print(editor, ThicknessNames[editor.symbols.frame_thickness % FrameThicknessCount]);
}

// Clears the rectangle flag however the command ends.
class RectangleRunning {
 public:
  explicit RectangleRunning(SymbolsState& state) : state_(state) { state_.panel_rectangle = true; }
  ~RectangleRunning() { state_.panel_rectangle = false; }
  RectangleRunning(const RectangleRunning&) = delete;
  RectangleRunning& operator=(const RectangleRunning&) = delete;

 private:
  SymbolsState& state_;
};

}  // namespace

PanelBox PanelBoxOfBlock(const Editor& editor) {
  const surface::ScreenPoint a = editor.surface.block.anchor;
  const surface::ScreenPoint c = editor.surface.cursor.target;
  const int left = editor.surface.format.reduced_view_left;
  // With the view's left edge at 10, corners at x 30 and x 20 give x1 = 40 and x2 = 80.
  return PanelBox{(std::min(a.x, c.x) - left) * PanelPixelsPerViewPixel,
                  std::min(a.y, c.y) * PanelPixelsPerViewPixel,
                  (std::max(a.x, c.x) - left) * PanelPixelsPerViewPixel,
                  std::max(a.y, c.y) * PanelPixelsPerViewPixel};
}

void ForEachFramePixel(PanelBox box, std::uint8_t thickness,
                       const std::function<void(int x, int y)>& plot) {
  for (int x = box.x1; x <= box.x2; ++x) {
    for (int row = 0; row <= thickness; ++row) {
      // Both horizontal sides thicken downwards: at thickness 2 the lower one covers y2 to y2 + 2,
      // below the marked box.
      plot(x, box.y1 + row);
      plot(x, box.y2 + row);
    }
  }
  const int columns = thickness == 2 ? 4 : thickness + 1;
  // The vertical sides run on to y2 + thickness to close the lower corners. Corner pixels are
  // plotted twice, which does no harm under OR but would blank them under XOR.
  for (int y = box.y1; y <= box.y2 + thickness; ++y) {
    for (int column = 0; column < columns; ++column) {
      plot(box.x1 + column, y);
      plot(box.x2 + column, y);
    }
  }
}

void NextFrameThickness(Editor& editor) {
  std::uint8_t& thickness = editor.symbols.frame_thickness;
  thickness = static_cast<std::uint8_t>((thickness + 1) % FrameThicknessCount);
  ShowThickness(editor);
}

void PanelRectangleCommand(Editor& editor) {
  const RectangleRunning running(editor.symbols);
  ui::ClearStatusLine(editor);
  ui::Print(editor, RectangleKeys);
  ShowThickness(editor);
  while (SymbolBoxLoop(editor) == BoxResult::Ready) {
    const PanelBox box = PanelBoxOfBlock(editor);
    // The cursor comes off before the frame is plotted and goes back on after it, in XOR mode, so
    // the two calls must stay paired.
    surface::DrawCursor(editor);
    editor.surface.drawing.plot_mode = surface::PlotMode::Or;
    ForEachFramePixel(box, editor.symbols.frame_thickness, [&](int x, int y) {
      tools::PanelPlot(editor, x, y);
      // Set again after each pixel, so the next one does not depend on the mode PanelPlot leaves
      // behind.
      editor.surface.drawing.plot_mode = surface::PlotMode::Or;
    });
    editor.surface.drawing.plot_mode = surface::PlotMode::Xor;
    surface::DrawCursor(editor);
  }
}

}  // namespace editor::symbols
