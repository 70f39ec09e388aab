/*
 * Answers a program's mouse calls from the control area that all programs of the machine share, so
 * the driver object holds no mouse state itself. Reset and SetPosition store a position there and
 * then raise the warp flag. Waiting is passed to the keyboard.
 */
#include "platform/mouse_driver.h"

#include <algorithm>

#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/memory_map.h"
#include "platform/screen_picture.h"

namespace platform {
namespace {

namespace mm = memory_map;

}  // namespace

MouseDriver::MouseDriver(Machine& machine) : machine_(machine) {}

bool MouseDriver::Reset() {
  // Without a mouse, the shared position, counts and flags stay untouched.
  if (!machine_.settings().mouse) return false;
  RealMemory& memory = machine_.memory();
  memory.Write16(mm::ControlMouseX, ScreenWidthPx / 2);
  memory.Write16(mm::ControlMouseY, ScreenHeightPx / 2);
  memory.Write8(mm::ControlMouseButtons, 0);
  for (std::uint32_t button = 0; button < 3; ++button) {
    memory.Write16(mm::ControlMousePresses + 2 * button, 0);
  }
  machine_.SetControlFlag(mm::FlagMouseInUse, true);
  machine_.SetControlFlag(mm::FlagMouseWarp, true);
  return true;
}

MouseDriver::Status MouseDriver::Position() const {
  const RealMemory& memory = machine_.memory();
  return {static_cast<std::int16_t>(memory.Read16(mm::ControlMouseX)),
          static_cast<std::int16_t>(memory.Read16(mm::ControlMouseY)),
          memory.Read8(mm::ControlMouseButtons)};
}

void MouseDriver::SetPosition(std::int16_t x, std::int16_t y) {
  RealMemory& memory = machine_.memory();
  // Clamped to the screen: a call with (700, -5) stores (639, 0).
  memory.Write16(mm::ControlMouseX,
                 static_cast<std::uint16_t>(std::clamp<int>(x, 0, ScreenWidthPx - 1)));
  memory.Write16(mm::ControlMouseY,
                 static_cast<std::uint16_t>(std::clamp<int>(y, 0, ScreenHeightPx - 1)));
  machine_.SetControlFlag(mm::FlagMouseWarp, true);
}

std::uint16_t MouseDriver::TakePresses(std::uint8_t button) {
  // Only three counters exist: button 4 would reach 30h + 8 = 38h and zero the low word of the
  // Print Screen request count.
  if (button > 2) return 0;
  RealMemory& memory = machine_.memory();
  std::uint32_t count_at = mm::ControlMousePresses + 2u * button;
  std::uint16_t presses = memory.Read16(count_at);
  memory.Write16(count_at, 0);
  return presses;
}

void MouseDriver::WaitForActivity() { machine_.keyboard().WaitForActivity(); }

}  // namespace platform
