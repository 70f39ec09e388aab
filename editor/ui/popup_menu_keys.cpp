#include "editor/ui/popup_menu_keys.h"

namespace editor::ui {

MenuStep NextMenuStep(std::uint8_t bar, std::uint8_t item_count, std::string_view hot_letters,
                      platform::KeyWord key) {
  const std::uint8_t character = platform::KeyChar(key);
  if (character == 0x0D) return {bar, bar};
  if (character == 0x1B) return {bar, MenuEscChoice};
  if (character == 0) {
    if (key == platform::keys::Up) {
      return {static_cast<std::uint8_t>(bar == 1 ? item_count : bar - 1), std::nullopt};
    }
    if (key == platform::keys::Down) {
      return {static_cast<std::uint8_t>(bar == item_count ? 1 : bar + 1), std::nullopt};
    }
    return {bar, std::nullopt};
  }
  // Letters above "Z" lose 20h, so "t" finds "T"; the other characters above "Z" become
  // characters no hot letter uses.
  const char wanted = static_cast<char>(character > 'Z' ? character - 0x20 : character);
  // Only the items shown can be chosen: a menu showing fewer items than its string has letters
  // (the six-item ESTILO menu) ignores the letters of the hidden ones.
  const std::string_view shown = hot_letters.substr(0, item_count);
  const std::size_t found = shown.find(wanted);
  if (found == std::string_view::npos) return {bar, std::nullopt};
  const auto item = static_cast<std::uint8_t>(found + 1);
  return {item, item};
}

}  // namespace editor::ui
