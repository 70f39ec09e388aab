/*
 * Shows a window with a reduced picture of the whole panel and lets the user pick the left and
 * right paragraph limits on it. The screen is first stored to the panel, which the miniature is
 * drawn from, and copied to the scratch buffer, which puts it back at the end. Limits and markers
 * are drawn by inversion, so the same call draws and erases them. MarkOf turns a limit into a
 * miniature column and LimitOfMarker does the reverse; the two must stay in step.
 */
#include "editor/text/paragraph_window.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "editor/editor.h"
#include "editor/key_kinds.h"
#include "editor/surface/cursor.h"
#include "editor/surface/panel_memory.h"
#include "editor/surface/pixels.h"
#include "editor/surface/screen_blocks.h"
#include "editor/surface/screen_window.h"
#include "editor/ui/key_reader.h"
#include "editor/ui/status_line.h"
#include "formats/panel_layout.h"

namespace editor::text {
namespace {

namespace keys = platform::keys;

constexpr std::string_view MainPrompt = "PARAGRAFO:  [F2]-Alterar Paragrafo  [ESC]-Sair";
constexpr std::string_view StartPrompt = "PARAGRAFO:  [ENTER]-Inicio     [ESC]-Sair";
constexpr std::string_view EndPrompt = "PARAGRAFO:  [ENTER]-Fim        [ESC]-Sair";
constexpr std::string_view Title = "PARAGRAFO";
constexpr int BoxLeft = 8;
constexpr int BoxTop = 38;
constexpr int BoxRightPastRowBytes = 40;
constexpr int BoxBottom = 178;
constexpr int TitleBarRow = 50;
constexpr std::uint8_t TitleTextRow = 5;  // pixel rows 40..47
constexpr int MiniatureLeft = 24;
constexpr int MiniatureTop = 56;
constexpr int PanelRowsPerMiniatureRow = 8;  // 768 panel rows in 96
constexpr int MarkTop = 154;
constexpr int MarkBottom = 160;
constexpr int MarkerTop = 164;
constexpr int MarkerBottom = 172;
constexpr int WideColumnStart = 639;
constexpr int WideColumnPixels = 320;

// One window column is 80 panel pixels and one miniature pixel is 8. Column 4 with x 320 is panel
// x 640, so the mark stands at 24 + 80 = 104.
int MarkOf(std::uint8_t column, std::int16_t x) { return MiniatureLeft + (column * 80 + x) / 8; }

// One dot stands for a block of 8 by 8 panel pixels and is set when one or more of them has ink.
// Dots are only ORed in, so the area must have been cleared before. The bands take rows 56 to 151,
// just above the limit marks at 154.
void DrawMiniature(Editor& editor) {
  const formats::PanelBlocks panel = surface::PanelOf(editor);
  const int row_bytes = static_cast<int>(editor.surface.format.row_bytes);
  std::span<std::uint8_t, surface::ScreenBytes> video = surface::VideoOf(editor);
  for (int band = 0; band < formats::PanelRows / PanelRowsPerMiniatureRow; ++band) {
    const int y = MiniatureTop + band;
    for (int column = 0; column < row_bytes; ++column) {
      bool inked = false;
      for (int r = 0; r < PanelRowsPerMiniatureRow && !inked; ++r) {
        inked =
            panel.Row(band * PanelRowsPerMiniatureRow + r)[static_cast<std::size_t>(column)] != 0;
      }
      const int x = MiniatureLeft + column;
      if (inked) video[surface::PixelAddress(x, y)] |= surface::PixelMask(x);
    }
  }
}

void InvertColumn(Editor& editor, int x, int top, int bottom) {
  surface::InvertBlock(editor, x, top, x, bottom);
}

// Inverts, so a second call with the same limits erases the marks. A change of the range therefore
// needs one call before it and one after.
void DrawLimitMarks(Editor& editor) {
  const surface::ParagraphRange& range = editor.surface.paragraph;
  InvertColumn(editor, MarkOf(range.first_window_column, range.first_pixel_column), MarkTop,
               MarkBottom);
  InvertColumn(editor, MarkOf(range.last_window_column, range.last_pixel_column), MarkTop,
               MarkBottom);
}

void DrawWindow(Editor& editor) {
  // The miniature ends before x 24 + row bytes, so the right edge lies 16 pixels past it, matching
  // the 16 pixels between the left edge at 8 and the miniature at 24.
  const int right = static_cast<int>(editor.surface.format.row_bytes) + BoxRightPastRowBytes;
  surface::ClearScreenRectangle(editor, BoxLeft, BoxTop, right, BoxBottom);
  editor.surface.drawing.plot_mode = surface::PlotMode::Or;
  surface::DrawRectangleOutline(editor, BoxLeft, BoxTop, right, BoxBottom, {});
  surface::DrawRectangleOutline(editor, BoxLeft, TitleBarRow, right, TitleBarRow, {});
  editor.surface.drawing.plot_mode = surface::PlotMode::Xor;
  // The sum of the edges divided by 16 is the box centre in characters of 8 pixels. With 80 row
  // bytes, right is 120, the centre is column 8, and the 9 letters start at column 4.
  const int title_column = (BoxLeft + right) / 16 - static_cast<int>(Title.size()) / 2;
  ui::SetCursor(editor, TitleTextRow, static_cast<std::uint8_t>(title_column));
  ui::Print(editor, Title);
  DrawMiniature(editor);
  DrawLimitMarks(editor);
}

void ShowPrompt(Editor& editor, std::string_view prompt) {
  ui::ClearStatusLine(editor);
  ui::Print(editor, prompt);
}

int LastMark(const Editor& editor) {
  return MiniatureLeft + static_cast<int>(editor.surface.format.row_bytes) - 1;
}

// Where the text cursor stands in the miniature: the mark of its panel x.
int CursorMark(const Editor& editor) {
  const int mark = MarkOf(editor.surface.window.column, editor.surface.cursor.target.x);
  return std::clamp(mark, MiniatureLeft, LastMark(editor));
}

// Moves the marker with Left and Right over the miniature, from the text cursor's place, until
// Enter (its x) or Esc (none).
std::optional<int> PlaceMarker(Editor& editor) {
  const int last = LastMark(editor);
  int marker = CursorMark(editor);
  for (;;) {
    // The marker is inverted just for the wait and inverted again before the key is examined, so
    // neither way out leaves it on the screen.
    InvertColumn(editor, marker, MarkerTop, MarkerBottom);
    const platform::KeyWord key = ui::ReadKey(editor, ui::KeyMode::Flush);
    InvertColumn(editor, marker, MarkerTop, MarkerBottom);
    if (IsEnter(key)) return marker;
    if (IsEsc(key)) return std::nullopt;
    if (key == keys::Left) marker = std::max(marker - 1, MiniatureLeft);
    if (key == keys::Right) marker = std::min(marker + 1, last);
  }
}

// The range is written after both picks have succeeded, so Esc at either prompt leaves the old
// limits and their marks.
void PickLimits(Editor& editor) {
  surface::ParagraphRange& range = editor.surface.paragraph;
  ShowPrompt(editor, StartPrompt);
  const std::optional<int> start = PlaceMarker(editor);
  if (!start) return;
  ShowPrompt(editor, EndPrompt);
  const std::optional<int> end = PlaceMarker(editor);
  if (!end) return;
  // Takes the old marks off while the range still holds the old values.
  DrawLimitMarks(editor);
  // The two picks may come in either order; the smaller one becomes the left limit.
  const ParagraphLimit left = LimitOfMarker(std::min(*start, *end));
  const ParagraphLimit right = LimitOfMarker(std::max(*start, *end));
  range.first_window_column = left.window_column;
  range.first_pixel_column = left.pixel_column;
  range.last_window_column = right.window_column;
  range.last_pixel_column = right.pixel_column;
  DrawLimitMarks(editor);
}

}  // namespace

// Marker 103 gives p = 632, hence column 0 with x 632. Marker 104 gives p = 640, hence column 4
// with x 321, which is panel x 641. Past 639 the result is thus p + 1, and MarkOf still returns
// the same marker because its division by 8 drops the extra pixel.
ParagraphLimit LimitOfMarker(int marker) {
  const int p = (marker - MiniatureLeft) * 8;
  if (p <= WideColumnStart) return {0, static_cast<std::int16_t>(p)};
  return {static_cast<std::uint8_t>(((p - WideColumnStart) / WideColumnPixels + 1) * 4),
          static_cast<std::int16_t>((p - WideColumnStart) % WideColumnPixels + WideColumnPixels)};
}

// The caller must have taken the text cursor off, otherwise StoreScreen would write its bar into
// the panel.
void ParagraphWindow(Editor& editor) {
  surface::StoreScreen(editor);
  surface::CursorState& cursor = editor.surface.cursor;
  const surface::CursorState saved_cursor = cursor;
  std::span<std::uint8_t, surface::ScreenBytes> video = surface::VideoOf(editor);
  // The scratch buffer must stay untouched until the window closes, since the screen is restored
  // from it.
  std::copy(video.begin(), video.end(), editor.surface.scratch.begin());
  DrawWindow(editor);
  for (;;) {
    ShowPrompt(editor, MainPrompt);
    const platform::KeyWord key = ui::ReadKey(editor, ui::KeyMode::Flush);
    const std::uint8_t character = platform::KeyChar(key);
    if (character == 0x1B || character == 0x0D) break;
    if (key == keys::F2) PickLimits(editor);
  }
  std::copy_n(editor.surface.scratch.begin(), surface::ScreenBytes, video.begin());
  cursor = saved_cursor;
}

}  // namespace editor::text
