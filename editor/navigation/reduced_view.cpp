/*
 * Shows the whole panel reduced on the drawing rows and can mark the part of it that the window
 * covers. The picture is made from panel memory, not from the screen, so strokes not yet stored
 * would be missing from it. ShowReducedView therefore stores the screen first; DrawReducedView
 * leaves that to its caller.
 */
#include "editor/navigation/reduced_view.h"

#include <algorithm>
#include <string_view>

#include "editor/editor.h"
#include "editor/surface/cursor.h"
#include "editor/surface/panel_memory.h"
#include "editor/surface/pixels.h"
#include "editor/surface/reduced_view_pixels.h"
#include "editor/surface/screen_window.h"
#include "editor/ui/key_reader.h"
#include "editor/ui/status_line.h"

namespace editor::navigation {
namespace {

constexpr std::uint8_t SecondaryColumn = 61;
constexpr std::string_view ProcessingText = "Processando   ";
constexpr std::string_view ReductionText = "Reducao       ";
constexpr std::string_view SecondaryBlank = "              ";
constexpr std::string_view WindowKeyText = "[F1] - Tela";
constexpr std::uint8_t WindowKeyRow = 22;
// A screen window is 160 x 48 reduced pixels: 20 per window column, 6 per window row.
constexpr int ReducedPerColumn = 20;
constexpr int ReducedPerRow = 6;

void PrintSecondary(Editor& editor, std::string_view text) {
  ui::SetCursor(editor, ui::StatusRow, SecondaryColumn);
  ui::Print(editor, text);
}

}  // namespace

void DrawReducedView(Editor& editor) {
  surface::DrawReducedPicture(surface::PanelOf(editor), editor.surface.format,
                              surface::VideoOf(editor));
}

void ShowReducedView(Editor& editor) {
  if (editor.surface.cursor.panel_mode) return;
  surface::DrawCursor(editor);
  surface::StoreScreen(editor);
  PrintSecondary(editor, ProcessingText);
  DrawReducedView(editor);
  PrintSecondary(editor, ReductionText);
  // Row 22 lies on the drawing rows, so loading the screen at the end removes this text; the
  // secondary area on the status line has to be blanked separately.
  ui::SetCursor(editor, WindowKeyRow, 0);
  ui::Print(editor, WindowKeyText);

  if (ui::ReadKey(editor, ui::KeyMode::Flush) == platform::keys::F1) {
    // Window column 4 and row 2 give a block from the view's left edge plus 80 and y 12 to the
    // left edge plus 239 and y 59, both ends included.
    const int x =
        editor.surface.format.reduced_view_left + ReducedPerColumn * editor.surface.window.column;
    const int y = ReducedPerRow * editor.surface.window.row;
    surface::InvertBlock(editor, x, y, x + 8 * ReducedPerColumn - 1, y + 8 * ReducedPerRow - 1);
    ui::ReadKey(editor, ui::KeyMode::Flush);
  }
  PrintSecondary(editor, SecondaryBlank);
  surface::LoadScreen(editor);
  surface::DrawCursor(editor);
}

void ClearReducedView(Editor& editor) {
  // At a quarter of the width, four panel bytes become one screen byte. A remainder counts as half
  // a byte: 170 panel bytes give 42 whole bytes and four pixels more.
  const std::size_t whole_bytes = editor.surface.format.row_bytes / 4;
  const bool half_byte = editor.surface.format.row_bytes % 4 != 0;
  const int first_column = editor.surface.drawing.clip.x_min / 8;
  const std::span<std::uint8_t, surface::ScreenBytes> video = surface::VideoOf(editor);
  for (int y = 0; y < surface::DrawingRows; ++y) {
    std::uint8_t* row = video.data() + surface::PixelAddress(0, y) + first_column;
    std::fill_n(row, whole_bytes, std::uint8_t{0});
    // Clears the left four pixels and keeps the right four, which lie beside the view.
    if (half_byte) row[whole_bytes] &= 0x0F;
  }
}

}  // namespace editor::navigation
