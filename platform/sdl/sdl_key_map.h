#pragma once

#include <SDL_keycode.h>

#include <cstdint>

#include "platform/key_words.h"

namespace platform::sdl {

// What one key press means to the machine.
struct KeyPress {
  enum class Kind {
    Text,         // the key types a character: it arrives as text input, not from here
    Key,          // a command key: `key` is its key word, and any text input it makes is dropped
    PrintScreen,  // the Print Screen key
    FullScreen,   // Alt+Enter or F11: the window goes full screen or back; nothing is typed
    Ignored,      // no key word (an Alt or Ctrl combination the BIOS would not give); no text
  };
  Kind kind = Kind::Text;
  KeyWord key = 0;

  friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

// Maps a key press, by physical key position and the modifiers held (SDL_Keymod bits), to the
// key word the BIOS gives for the key at that position on a US keyboard. Printable keys are left
// to text input so that every layout types the characters its keys show. Only the left Alt key
// makes Alt+letter combinations, because the right one is AltGr on most layouts. Alt+Enter (either
// Alt, either Enter, as DOS emulators have it) and F11 belong to the window: full screen.
KeyPress MapKeyPress(SDL_Scancode scancode, std::uint16_t modifiers);


}  // namespace platform::sdl
