#pragma once

#include "editor/shell/mouse_device.h"
#include "editor/surface/surface_state.h"

namespace editor::shell {

// The mouse's side of the editor beside the key reader's flags (MouseSettings): the driver it
// talks to and the last position read, after the edge adjustment.
struct MouseState {
  // Never null; a machine with a mouse puts its driver here.
  MouseDevice* device = &NoMouseDriver();
  surface::ScreenPoint position{320, 96};
};

}  // namespace editor::shell
