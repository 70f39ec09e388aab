/*
 * Passes the editor's mouse calls straight to the platform driver, converting just the position
 * reading and the button number.
 */
#include "editor/ui/machine_mouse.h"

#include "platform/mouse_driver.h"

namespace editor::ui {

bool MachineMouse::Reset() { return driver_.Reset(); }

MouseReading MachineMouse::Position() {
  platform::MouseDriver::Status status = driver_.Position();
  return {status.x, status.y};
}

void MachineMouse::SetPosition(std::int16_t x, std::int16_t y) { driver_.SetPosition(x, y); }

// The enumerator's value goes to the driver as its button number, so the two numberings must
// agree.
std::uint16_t MachineMouse::TakePresses(MouseButton button) {
  return driver_.TakePresses(static_cast<std::uint8_t>(button));
}

void MachineMouse::WaitForActivity() { driver_.WaitForActivity(); }

}  // namespace editor::ui
