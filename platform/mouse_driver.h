#pragma once

#include <cstdint>

namespace platform {

class Machine;

// The mouse driver (interrupt 33h) in the driver's default coordinates for the 640 x 200
// screen: the window's mouse, or the mouse steps of a key script. The driver's own pointer is
// never drawn; while a program uses the mouse the host's pointer is hidden over the window.
class MouseDriver {
 public:
  explicit MouseDriver(Machine& machine);

  // Function 0, reset: false when the machine has no mouse. Puts the mouse in the middle of
  // the screen with no button held and no press counted.
  bool Reset();

  struct Status {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::uint8_t buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle
  };
  // Function 3: position and buttons.
  Status Position() const;
  // Function 4: moves the mouse (and the host's pointer over the window) to a point.
  void SetPosition(std::int16_t x, std::int16_t y);
  // Function 5: the presses of a button (0 left, 1 right, 2 middle) since it was last asked
  // for; the count starts again at 0.
  std::uint16_t TakePresses(std::uint8_t button);

  // Waits until the user moves the mouse, presses a button or types a key. A program polling
  // the mouse calls it between polls instead of spinning, so a waiting program uses no CPU.
  void WaitForActivity();

 private:
  Machine& machine_;
};

}  // namespace platform
