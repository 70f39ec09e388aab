#pragma once

#include <cstdint>

namespace editor::ui {

// The pop-up menus' settings that outlive one menu.
struct MenuState {
  // The box's top-left corner in pixels; the printing dialogs move it and put it back.
  std::int16_t box_x = 4;
  std::int16_t box_y = 2;
};

}  // namespace editor::ui
