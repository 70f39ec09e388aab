#pragma once

#include <cstdint>

#include "platform/key_words.h"
#include "platform/screen_picture.h"

namespace platform {

// Where a display back end delivers what the user does.
class InputSink {
 public:
  virtual ~InputSink() = default;
  // A key was typed (the BIOS keyboard buffer takes it, or drops it with a beep when full).
  virtual void KeyTyped(KeyWord key) = 0;
  // The Print Screen key was pressed.
  virtual void PrintScreenPressed() = 0;
  // The user closed the window: the program is asked to leave.
  virtual void CloseRequested() = 0;
};

// Shows the adapter's screen to the user and collects the user's input.
class DisplayBackend {
 public:
  virtual ~DisplayBackend() = default;
  // Called with the current screen whenever the program could have changed it and time passes
  // (key waits, busy waits, waits for a child program); shows it if it differs from what is shown.
  virtual void Present(const ScreenState& screen) = 0;
  // Waits up to `timeout_ms` (negative: without limit) for user input and delivers what arrived
  // to `sink`; returns early once something was delivered. Uses no CPU while it waits.
  virtual void WaitForInput(InputSink& sink, int timeout_ms) = 0;
  // Rings the bell.
  virtual void Bell() = 0;
};

}  // namespace platform
