#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/key_words.h"
#include "platform/screen_picture.h"
#include "platform/typed_text.h"

namespace platform {

// Where a display back end delivers what the user does.
class InputSink {
 public:
  virtual ~InputSink() = default;
  // A key was typed (the BIOS keyboard buffer takes it, or drops it with a beep when full).
  virtual void KeyTyped(KeyWord key) = 0;
  // Text was typed (UTF-8): the keys that type it, as a keyboard gives them. Returns whether
  // anything was delivered.
  virtual bool TextTyped(std::string_view utf8) {
    const std::vector<KeyWord> keys = KeysForText(utf8);
    for (KeyWord key : keys) KeyTyped(key);
    return !keys.empty();
  }
  // The Print Screen key was pressed.
  virtual void PrintScreenPressed() = 0;
  // The user closed the window: the program is asked to leave.
  virtual void CloseRequested() = 0;
  // The mouse moved to (x, y) of the 640 x 200 screen.
  virtual void MouseMoved(int x, int y) = 0;
  // A mouse button (0 left, 1 right, 2 middle) went down or up.
  virtual void MouseButton(int button, bool down) = 0;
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
  // Hides the host's pointer over the window while a program uses the mouse (it draws its own
  // cursor), or shows it again.
  virtual void HidePointer(bool hidden) = 0;
  // Puts the host's pointer over the point (x, y) of the 640 x 200 screen.
  virtual void WarpPointer(int x, int y) = 0;
  // Shows `title` as the window's title (UTF-8).
  virtual void SetTitle(std::string_view title) = 0;
};

}  // namespace platform
