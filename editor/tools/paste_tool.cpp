/*
 * Places the current cut on the screen again and again, or first reads another one from a file.
 * The outer loop restores the prompt and the mouse key after each action, and the inner loop
 * handles keys until an action ends it.
 */
#include "editor/tools/paste_tool.h"

#include <string_view>

#include "editor/editor.h"
#include "editor/history/undo_keys.h"
#include "editor/key_kinds.h"
#include "editor/navigation/common_keys.h"
#include "editor/tools/cut_file.h"
#include "editor/tools/cut_placement.h"
#include "editor/ui/help_pages.h"
#include "editor/ui/help_window.h"
#include "editor/ui/key_reader.h"
#include "editor/ui/status_line.h"

namespace editor::tools {
namespace {

namespace keys = platform::keys;

constexpr std::string_view TakePrompt = "COLAR: [ENTER]-Obter corte    [F2]-Ler corte";
constexpr std::string_view FixPrompt = "COLAR: [ENTER]-Fixar   REFLETIR: [F2]-Largura  [F3]-Altura";

}  // namespace

void PasteTool(Editor& editor) {
  for (;;) {
    ui::ClearStatusLine(editor);
    ui::Print(editor, TakePrompt);
    editor.key_reader.mouse_key = keys::F9;
    for (;;) {
      const platform::KeyWord key = history::ReadKeyBetweenFigures(editor, ui::KeyMode::Normal);
      if (IsEsc(key)) return;
      if (key == keys::F2) {
        ReadCutFile(editor);
        // Leaving the inner loop brings the take prompt back, whether or not a cut was read.
        break;
      }
      if (IsEnter(key)) {
        ui::ClearStatusLine(editor);
        ui::Print(editor, FixPrompt);
        if (CutHeaderOf(editor.cut.buffer).Empty()) break;
        // Esc during the preview leaves the tool altogether, unlike the move tool, which offers
        // the block again.
        if (PlaceCut(editor, ui::help_page::PasteFix) == Placement::Withdrawn) return;
        break;
      }
      if (key == keys::F1) {
        ui::ShowHelp(editor, ui::help_page::PasteObtain);
      } else if (IsPlus(key) || IsExtended(key)) {
        navigation::CommonKeys(editor, key);
      }
    }
  }
}

}  // namespace editor::tools
