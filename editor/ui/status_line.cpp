/*
 * Writes, clears and prompts on the bottom screen line by two routes. Text goes through Print to
 * the DOS console and is dropped during silent playback, while ClearStatusPixels zeroes video
 * memory directly without asking about playback. The prompts are built on Print and ReadKey, so
 * during silent playback they still ask for a key although nothing is shown.
 */
#include "editor/ui/status_line.h"

#include <algorithm>
#include <string>

#include "editor/editor.h"
#include "editor/surface/screen_window.h"
#include "editor/ui/key_reader.h"
#include "platform/dos_console.h"
#include "platform/machine.h"
#include "platform/video_bios.h"

namespace editor::ui {

void Print(Editor& editor, std::string_view text) {
  if (editor.key_reader.SilentPlayback()) return;
  editor.machine.console().PrintString(text);
}

void SetCursor(Editor& editor, std::uint8_t row, std::uint8_t column) {
  editor.machine.video().SetCursor(row, column);
}

void ClearStatusLine(Editor& editor) {
  static const std::string blanks(StatusTextColumns, ' ');
  SetCursor(editor, StatusRow, 0);
  Print(editor, blanks);
  // Printing the blanks leaves the cursor after column 76; without this second move the next text
  // would start in the indicator's column.
  SetCursor(editor, StatusRow, 0);
}

bool AskYesNo(Editor& editor, std::string_view question) {
  ClearStatusLine(editor);
  Print(editor, question);
  for (;;) {
    switch (platform::KeyChar(ReadKey(editor, KeyMode::Normal))) {
      case 'S':
      case 's':
        return true;
      case 'N':
      case 'n':
        return false;
      default:
        break;
    }
  }
}

void Acknowledge(Editor& editor, std::string_view message) {
  Print(editor, message);
  ReadKey(editor, KeyMode::Flush);
}

void ClearStatusPixels(Editor& editor) {
  // Rows 192..199 are the last four rows of each bank: 320 bytes from offset 7,680 in the even
  // bank and from 15,872 in the odd one.
  constexpr std::size_t StatusBankOffset = 96 * surface::ScreenRowBytes;
  constexpr std::size_t StatusBankBytes = 4 * surface::ScreenRowBytes;
  std::span<std::uint8_t, surface::ScreenBytes> video = surface::VideoOf(editor);
  // Row 192 is row 96 of the even bank and row 193 is row 96 of the odd one, so the same offset is
  // cleared in both.
  for (std::size_t bank : {std::size_t{0}, surface::OddBankOffset}) {
    std::fill_n(video.begin() + bank + StatusBankOffset, StatusBankBytes, std::uint8_t{0});
  }
}

}  // namespace editor::ui
