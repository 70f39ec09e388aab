/*
 * Turns an input/output fault into a one-key choice on the status line and returns the answer to
 * the caller as Retry or Fail.
 */
#include "editor/program/critical_error.h"

#include "editor/editor.h"
#include "editor/ui/status_line.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/video_bios.h"

namespace editor::program {

platform::CriticalAnswer AnswerCriticalError(Editor& editor) {
  platform::Machine& machine = editor.machine;
  // Read before the message is printed, since printing moves the text cursor.
  const std::uint8_t row = machine.video().CursorRow();
  const std::uint8_t column = machine.video().CursorColumn();
  ui::ClearStatusLine(editor);
  ui::Print(editor, CriticalErrorMessage);
  const platform::KeyWord key = machine.keyboard().BiosReadKey();
  ui::SetCursor(editor, row, column);
  return key == platform::keys::Esc ? platform::CriticalAnswer::Fail
                                    : platform::CriticalAnswer::Retry;
}

}  // namespace editor::program
