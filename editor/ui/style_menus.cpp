/*
 * Runs two pop-up menus and turns the byte each returns into an optional, so that Esc's 27, which
 * lies outside the item range, reaches the caller as nullopt.
 */
#include "editor/ui/style_menus.h"

#include "editor/editor.h"
#include "editor/ui/menu_descriptors.h"
#include "editor/ui/popup_menu.h"

namespace editor::ui {

std::optional<std::uint8_t> ChooseLineStyle(Editor& editor, LineStyles offered) {
  MenuDescriptor estilo = menus::Estilo;
  estilo.item_count = static_cast<std::uint8_t>(offered);
  const std::uint8_t choice = PopUpMenu(editor, estilo, hot_letters::Estilo);
  if (choice < 1 || choice > estilo.item_count) return std::nullopt;
  return choice;
}

std::optional<std::uint8_t> ChooseTracingMode(Editor& editor) {
  const std::uint8_t choice = PopUpMenu(editor, menus::Modo, hot_letters::Modo);
  if (choice < 1 || choice > menus::Modo.item_count) return std::nullopt;
  // Item 1 is fit mode 2, so one is added.
  return static_cast<std::uint8_t>(choice + 1);
}

}  // namespace editor::ui
