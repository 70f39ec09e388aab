/*
 * Asks before leaving: N returns to the caller, S sets text mode first, then ends the program with
 * status 0.
 */
#include "editor/shell/exit_sequence.h"

#include "editor/editor.h"
#include "editor/shell/status_line.h"
#include "platform/machine.h"
#include "platform/video_bios.h"

namespace editor::shell {

void ExitSequence(Editor& editor) {
  if (!AskYesNo(editor, "Sair para o sistema (S/N)?\a")) return;
  editor.machine.video().SetMode(2);
  editor.machine.Exit(0);
}

}  // namespace editor::shell
