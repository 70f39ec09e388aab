#pragma once

#include <cstdint>

namespace editor::ui {

// The pop-up menus' settings that outlive one menu.
struct MenuState {
  // The box's top-left corner in pixels; the printing dialogs move it and put it back.
  std::int16_t box_x = 4;
  std::int16_t box_y = 2;
  // How many line styles the ESTILO menu shows: 8 (with the two arrows) for the line tools,
  // 6 for the trail tool and symbol tracing. The menus set it before they start a tool.
  std::uint8_t estilo_items = 8;
};

}  // namespace editor::ui
