#pragma once

#include "editor/surface/surface_state.h"
#include "editor/ui/mouse_device.h"

namespace editor::ui {

// The mouse's side of the editor beside the key reader's flags (MouseSettings): the driver it
// talks to and the last position read, after the edge adjustment.
struct MouseState {
  // Never null; a machine with a mouse puts its driver here.
  MouseDevice* device = &NoMouseDriver();
  surface::ScreenPoint position{320, 96};
  // Where the mouse and the cursor target were when the mouse last gave a direction key. A key
  // that changed nothing (a field's cursor, a tool that keeps the pointer where it is) is not
  // given again for the same places, or the key reader would give it for ever and never look at
  // the buttons or the keyboard.
  bool gave_direction = false;
  surface::ScreenPoint direction_mouse;
  surface::ScreenPoint direction_target;
};

}  // namespace editor::ui
