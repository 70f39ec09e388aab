/*
 * Writes to the status row and asks yes/no questions there. Silent macro playback suppresses the
 * text, but the cursor still moves and a question still waits for its key.
 */
#include "editor/shell/status_line.h"

#include <string>

#include "editor/editor.h"
#include "editor/shell/key_reader.h"
#include "platform/dos_console.h"
#include "platform/machine.h"
#include "platform/video_bios.h"

namespace editor::shell {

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
  // Printing the blanks moved the cursor, so it returns to column 0 for the next text.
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
      // Other keys are ignored without asking again.
      default:
        break;
    }
  }
}

}  // namespace editor::shell
