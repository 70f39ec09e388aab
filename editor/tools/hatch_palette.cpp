/*
 * Shows the hatch choices as a grid of samples and moves an XOR frame over them. The samples are
 * written straight into video memory from the pattern words, while the frame goes through the plot
 * mode and is toggled around every key read, so the samples under it survive.
 */
#include "editor/tools/hatch_palette.h"

#include <string_view>

#include "editor/editor.h"
#include "editor/key_kinds.h"
#include "editor/surface/pixels.h"
#include "editor/surface/screen_blocks.h"
#include "editor/surface/screen_window.h"
#include "editor/ui/key_reader.h"
#include "editor/ui/status_line.h"

namespace editor::tools {
namespace {

namespace keys = platform::keys;

constexpr std::string_view SelectPrompt = "PINTAR:  [SETAS]-Seleciona   [ENTER]-Confirma.";
constexpr int ChoicesPerRow = 12;
constexpr int SampleRows = 16;
constexpr int SampleWordsPerRow = 2;  // 32 pixels

// The frames of all three rows fit inside: they span 76..555 across and 122..181 down.
constexpr int BoxLeft = 72;
constexpr int BoxTop = 120;
constexpr int BoxRight = 560;
constexpr int BoxBottom = 184;

// Choice 14 is column 2 of row 1, so its sample starts at (160, 144). Both steps are multiples
// that keep the left edge on a byte boundary.
int SampleLeft(int choice) { return (choice % ChoicesPerRow) * 40 + 80; }
int SampleTop(int choice) { return (choice / ChoicesPerRow) * 20 + 124; }

// A sample's rows are written over whatever is there, starting at the byte of its left edge,
// whether that byte column is even or odd.
void DrawSample(Editor& editor, int choice) {
  std::span<std::uint8_t, surface::ScreenBytes> video = surface::VideoOf(editor);
  const HatchSelection selection = HatchSelectionOf(choice);
  for (int r = 0; r < SampleRows; ++r) {
    // Patterns have 8 rows, so the 16-row sample shows each one twice.
    const std::uint16_t word = HatchWord(selection, r % HatchPatternRows);
    std::size_t at = surface::PixelAddress(SampleLeft(choice), SampleTop(choice) + r);
    for (int w = 0; w < SampleWordsPerRow; ++w) {
      // The low half holds the even column's byte and goes first, on the left.
      video[at++] = static_cast<std::uint8_t>(word & 0xFF);
      video[at++] = static_cast<std::uint8_t>(word >> 8);
    }
  }
}

void DrawPalette(Editor& editor) {
  surface::ClearScreenRectangle(editor, BoxLeft, BoxTop, BoxRight, BoxBottom);
  surface::DrawRectangleOutline(editor, BoxLeft, BoxTop, BoxRight, BoxBottom, {0, 0});
  for (int choice = 0; choice < HatchChoiceCount; ++choice) DrawSample(editor, choice);
}

// The XOR frame round a choice: drawn once to show it, once more to remove it.
void ToggleFrame(Editor& editor, int choice) {
  if (editor.key_reader.SilentPlayback()) return;
  const int left = (choice % ChoicesPerRow) * 40 + 76;
  const int top = (choice / ChoicesPerRow) * 20 + 122;
  // The caller's plot mode is put back after the frame is drawn.
  const surface::PlotMode saved = editor.surface.drawing.plot_mode;
  editor.surface.drawing.plot_mode = surface::PlotMode::Xor;
  surface::DrawRectangleOutline(editor, left, top, left + 39, top + 19, {0, 0});
  editor.surface.drawing.plot_mode = saved;
}

}  // namespace

int SelectHatch(Editor& editor, int choice) {
  if (!editor.key_reader.SilentPlayback()) DrawPalette(editor);
  ui::ClearStatusLine(editor);
  ui::Print(editor, SelectPrompt);
  for (;;) {
    ToggleFrame(editor, choice);
    const platform::KeyWord key = ui::ReadKey(editor, ui::KeyMode::Normal);
    ToggleFrame(editor, choice);
    if (IsEnter(key)) return choice;
    // A move that would leave 0..35 is ignored, but Left and Right cross row ends: Right from 11
    // goes to 12.
    if (key == keys::Up && choice - ChoicesPerRow >= 0) choice -= ChoicesPerRow;
    if (key == keys::Down && choice + ChoicesPerRow < HatchChoiceCount) choice += ChoicesPerRow;
    if (key == keys::Left && choice - 1 >= 0) choice -= 1;
    if (key == keys::Right && choice + 1 < HatchChoiceCount) choice += 1;
  }
}

}  // namespace editor::tools
