#pragma once

#include <cstdint>
#include <string_view>

#include "editor/ui/menu_descriptors.h"

namespace editor {
struct Editor;
}

namespace editor::ui {

// Shows `menu` in the top-left corner of the screen with the bar on its first item and waits
// for a choice: 1..item count, or 27 after Esc (see NextMenuStep for the keys). The screen goes
// into the panel first and comes back from it afterwards (from the scratch area instead while
// the scroll lock is on), so the menu leaves no trace; the cursor is put back where it was.
// Macro playback goes eight times slower while the menu is open; a silent playback draws
// nothing.
std::uint8_t PopUpMenu(Editor& editor, const MenuDescriptor& menu, std::string_view hot_letters);

// The menu's box, shadow, title and items at the box origin, as PopUpMenu draws them; the list
// window draws its pages the same way.
void DrawMenuBox(Editor& editor, const MenuDescriptor& menu);

// Inverts the bar of item 1..18 of the menu box (a second call removes it).
void InvertMenuBar(Editor& editor, std::uint8_t item);

}  // namespace editor::ui
