#include "editor/history/drawing_snapshot.h"

#include <algorithm>

#include "editor/editor.h"
#include "editor/files/panel_header_exchange.h"
#include "editor/navigation/indicators.h"
#include "editor/navigation/reduced_view.h"
#include "editor/surface/cursor.h"
#include "editor/surface/panel_format.h"
#include "editor/surface/panel_memory.h"
#include "editor/surface/screen_window.h"

namespace editor::history {
namespace {

// The drawing rows 0..191 fill the first 96 rows of each bank; the status rows follow them.
constexpr std::size_t DrawingBankBytes = surface::DrawingRows / 2 * surface::ScreenRowBytes;

// Copies the drawing rows of both banks from `from` to `to`, leaving the status rows alone.
void CopyDrawingRows(std::span<const std::uint8_t, surface::ScreenBytes> from,
                     std::span<std::uint8_t, surface::ScreenBytes> to) {
  for (std::size_t bank : {std::size_t{0}, surface::OddBankOffset}) {
    std::copy_n(from.data() + bank, DrawingBankBytes, to.data() + bank);
  }
}

// Copies the four blocks laid end to end at the head of `bytes` into the panel.
void CopyIntoPanel(std::span<const std::uint8_t> bytes, const formats::PanelBlocks& panel) {
  for (int k = 0; k < formats::PanelBlockCount; ++k) {
    std::copy_n(bytes.begin() + k * formats::PanelBlockBytes, formats::PanelBlockBytes,
                panel.BlockAt(k).begin());
  }
}

}  // namespace

DrawingSnapshot CaptureDrawing(Editor& editor) {
  DrawingSnapshot drawing;
  const formats::PanelBlocks panel = surface::PanelOf(editor);
  for (int k = 0; k < formats::PanelBlockCount; ++k) {
    std::ranges::copy(panel.BlockAt(k), drawing.image.begin() + k * formats::PanelBlockBytes);
  }
  if (editor.surface.cursor.panel_mode) {
    // The screen shows the reduced view; entering panel mode stored the window into the panel,
    // and leaving it loads the window back from there.
    surface::TransferScreen(drawing.Screen(), formats::PanelBlocksIn(drawing.Panel()),
                            editor.surface.window, surface::TransferDirection::Load);
  } else {
    surface::DrawCursor(editor);
    CopyDrawingRows(surface::VideoOf(editor), drawing.Screen());
    surface::DrawCursor(editor);
  }
  drawing.window = editor.surface.window;
  drawing.format = editor.surface.format.format;
  drawing.header = editor.files.panel_header;
  drawing.panel_name = editor.files.panel_name;
  return drawing;
}

void RestoreDrawing(Editor& editor, const DrawingSnapshot& drawing) {
  surface::DrawCursor(editor);
  surface::SetPanelFormat(editor, drawing.format);
  editor.surface.window = drawing.window;
  editor.files.panel_header = drawing.header;
  files::HeaderToFormatting(editor);  // the FORMATAR values and the printer follow the header
  editor.files.panel_name = drawing.panel_name;
  if (editor.surface.cursor.panel_mode) {
    // As entering panel mode would: the screen's figures into the panel, then the view of it.
    CopyIntoPanel(PanelWithScreen(drawing), surface::PanelOf(editor));
    navigation::DrawReducedView(editor);
  } else {
    CopyIntoPanel(drawing.image, surface::PanelOf(editor));
    CopyDrawingRows(drawing.Screen(), surface::VideoOf(editor));
  }
  surface::DrawCursor(editor);
  navigation::ShowMixingIndicator(editor);
  navigation::DrawPositionMap(editor);
}

std::vector<std::uint8_t> PanelWithScreen(const DrawingSnapshot& drawing) {
  std::vector<std::uint8_t> panel(drawing.image.begin(), drawing.image.begin() + PanelImageBytes);
  std::array<std::uint8_t, surface::ScreenBytes> screen;
  std::ranges::copy(drawing.Screen(), screen.begin());
  surface::TransferScreen(screen,
                          formats::PanelBlocksIn(std::span<std::uint8_t, PanelImageBytes>(panel)),
                          drawing.window, surface::TransferDirection::Store);
  return panel;
}

bool SameDrawing(const DrawingSnapshot& a, const DrawingSnapshot& b) {
  if (a.format != b.format || a.header != b.header || a.panel_name != b.panel_name) return false;
  if (a.window == b.window) {
    if (a.image == b.image) return true;
    // Storing the screen covers the window with all of its drawing rows: a screen that differs
    // at the same window is a drawing that differs.
    if (!std::ranges::equal(a.Screen(), b.Screen())) return false;
  }
  return PanelWithScreen(a) == PanelWithScreen(b);
}

}  // namespace editor::history
