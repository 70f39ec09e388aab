#include "editor/tools/paste_tool.h"

#include <string_view>

#include "editor/editor.h"
#include "editor/key_kinds.h"
#include "editor/shell/help_pages.h"
#include "editor/shell/help_window.h"
#include "editor/shell/key_reader.h"
#include "editor/shell/status_line.h"
#include "editor/surface/common_keys.h"
#include "editor/tools/cut_file.h"
#include "editor/tools/cut_placement.h"

namespace editor::tools {
namespace {

namespace keys = platform::keys;

constexpr std::string_view TakePrompt = "COLAR: [ENTER]-Obter corte    [F2]-Ler corte";
constexpr std::string_view FixPrompt = "COLAR: [ENTER]-Fixar   REFLETIR: [F2]-Largura  [F3]-Altura";

}  // namespace

void PasteTool(Editor& editor) {
  for (;;) {
    shell::ClearStatusLine(editor);
    shell::Print(editor, TakePrompt);
    editor.shell.mouse_key = keys::F9;
    for (;;) {
      const platform::KeyWord key = shell::ReadKey(editor, shell::KeyMode::Normal);
      if (IsEsc(key)) return;
      if (key == keys::F2) {
        ReadCutFile(editor);
        break;
      }
      if (IsEnter(key)) {
        shell::ClearStatusLine(editor);
        shell::Print(editor, FixPrompt);
        if (CutHeaderOf(editor.cut.buffer).Empty()) break;
        if (PlaceCut(editor, shell::help_page::PasteFix) == Placement::Withdrawn) return;
        break;
      }
      if (key == keys::F1) {
        shell::ShowHelp(editor, shell::help_page::PasteObtain);
      } else if (IsPlus(key) || IsExtended(key)) {
        surface::CommonKeys(editor, key);
      }
    }
  }
}

}  // namespace editor::tools
