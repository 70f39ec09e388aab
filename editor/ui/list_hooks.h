#pragma once

#include <optional>
#include <string>

#include "editor/ui/list_window_state.h"

namespace editor {
struct Editor;
}

namespace editor::ui {

// The lists that the user-interface services show for subsystems above them: a field's F1
// lists of symbols and of printer configurations, and the list window's preview of the
// highlighted symbol or font file. The program's top installs them before start-up (program::InstallHooks),
// so the services reach up without including what sits above them. A hook left empty shows
// no list (F1 leaves the field empty) and no preview.
struct ListHooks {
  // The name chosen from the symbol list, or nullopt when none was chosen.
  std::optional<std::string> (*pick_symbol_name)(Editor& editor) = nullptr;
  // The name chosen from the printer configuration list, or nullopt when none was chosen.
  std::optional<std::string> (*pick_configuration_name)(Editor& editor) = nullptr;
  // Draws the named symbol in the list window's preview box.
  void (*draw_symbol_preview)(Editor& editor, const ListName& name) = nullptr;
  // Draws the samples of the named font file in the list window's preview box.
  void (*draw_font_preview)(Editor& editor, const ListName& name) = nullptr;
};

}  // namespace editor::ui
