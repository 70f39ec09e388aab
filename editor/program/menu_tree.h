#pragma once

#include <cstdint>
#include <optional>

#include "platform/key_words.h"

namespace editor {
struct Editor;
}

// The editor's menus as a table: each item once, with what it starts and whether its menu is
// shown again after it or closes. Esc always closes a menu.
namespace editor::program {

// F2..F7 in the main loop: TELA, PAINEL, SIMBOLOS, DISCO, IMPRESSAO, UTILITARIOS.
void OpenMainMenu(Editor& editor, platform::KeyWord function_key);

// Alt+F1: the menu of the six main menus, with the mixing indicator "S" while it is open.
void TopMenu(Editor& editor);

}  // namespace editor::program
