#include "editor/program/exit_sequence.h"

#include "editor/editor.h"
#include "editor/files/configuration_save.h"
#include "editor/files/panel_file_commands.h"
#include "editor/program/recovery.h"
#include "editor/symbols/symbol_file_commands.h"
#include "editor/ui/status_line.h"
#include "platform/machine.h"
#include "platform/video_bios.h"

namespace editor::program {

void ExitSequence(Editor& editor) {
  if (!ui::AskYesNo(editor, "Sair para o sistema (S/N)?\a")) return;
  // Whether or not the library and the panel are saved, the exit goes on.
  if (editor.symbols.library_modified &&
      ui::AskYesNo(editor, "Salvar arquivo de SIMBOLOS (S/N)?\a")) {
    symbols::SymbolFileWriteCommand(editor);
  }
  if (editor.files.drawing_modified && ui::AskYesNo(editor, "Salvar PAINEL (S/N)?\a")) {
    // A save that fails, or a name whose file is kept ("Sobrepor" answered N), asks for a name
    // again, so the drawing can go elsewhere; only Esc at the name prompt leaves without it.
    ui::SaveOutcome outcome{};
    do {
      outcome = files::PanelSaveCommand(editor);
    } while (outcome == ui::SaveOutcome::Failed || outcome == ui::SaveOutcome::Kept);
  }
  files::SaveConfigurationFile(editor);
  EndRecoveryCleanly(editor);
  editor.machine.video().SetMode(2);
  editor.machine.Exit(0);
}

}  // namespace editor::program
