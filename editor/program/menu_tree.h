#pragma once

#include <cstdint>
#include <optional>

#include "platform/key_words.h"

namespace editor {
struct Editor;
}

// The editor's menus and what their items start. A menu that loops is shown again after each
// item until Esc; one that returns closes after its item.
namespace editor::program {

// F2..F7 in the main loop: TELA, PAINEL, SIMBOLOS, DISCO, IMPRESSAO, UTILITARIOS.
void OpenMainMenu(Editor& editor, platform::KeyWord function_key);

// Alt+F1: the menu of the six main menus, with the mixing indicator "S" while it is open.
void TopMenu(Editor& editor);

// The DOS shell of UTILITARIOS: the screen goes into the panel, the text screen shows how to
// come back, the shell named by COMSPEC runs with an empty command tail, and afterwards the
// graphics screen comes back from the panel. A shell that cannot be started returns at once.
void RunDosShell(Editor& editor);

}  // namespace editor::program
