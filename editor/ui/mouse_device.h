#pragma once

#include <cstdint>

// What the editor needs of a mouse driver: reset, position and buttons, set position and the
// button-press counts, in the driver's default coordinates for the 640 x 200 screen.
namespace editor::ui {

// The driver's button numbers for the button-press service.
enum class MouseButton : std::uint8_t { Left = 0, Right = 1, Middle = 2 };

struct MouseReading {
  std::int16_t x = 0;
  std::int16_t y = 0;
};

class MouseDevice {
 public:
  virtual ~MouseDevice() = default;
  // Resets the driver; false when there is no mouse driver.
  virtual bool Reset() = 0;
  // The mouse's current position.
  virtual MouseReading Position() = 0;
  // Moves the mouse to (x, y); the driver's own pointer is never shown.
  virtual void SetPosition(std::int16_t x, std::int16_t y) = 0;
  // The presses of `button` since it was last asked for; asking starts the count again.
  virtual std::uint16_t TakePresses(MouseButton button) = 0;
  // Returns once the mouse moved, a button was pressed or a key typed (or at once); called
  // between polls so that waiting for the mouse does not spin.
  virtual void WaitForActivity() = 0;
};

// The device of a machine without a mouse driver: Reset reports none, so the mouse is never
// switched on. Shared by every editor.
MouseDevice& NoMouseDriver();

}  // namespace editor::ui
