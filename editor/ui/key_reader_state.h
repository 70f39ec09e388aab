#pragma once

#include <array>
#include <cstdint>

#include "platform/key_words.h"

namespace editor {
struct Editor;
}

namespace editor::ui {

// Macro recording and playback (the key reader's side).
enum class MacroState : std::uint8_t { Off = 0, Recording = 1, Playing = 2, SilentPlaying = 3 };

constexpr std::size_t MacroNameChars = 24;

struct MacroSettings {
  MacroState state = MacroState::Off;
  bool silent_request = false;       // Alt+F8 asked for a silent playback
  std::uint16_t buffer_segment = 0;  // the macro buffer's DOS block while recording or playing
  std::uint16_t position = 0;        // byte offset of the next key word, always even
  std::uint8_t speed_factor = 1;     // 8 while a menu or the list window is open
  std::array<char, MacroNameChars> name = [] {
    std::array<char, MacroNameChars> blank{};
    blank.fill(' ');
    return blank;
  }();
};

// The mouse as the key reader and the tools see it.
struct MouseSettings {
  bool active = false;       // kept across restarts
  bool in_menu = false;      // a menu or list is open: the mouse moves its bar
  bool no_vertical = false;  // vertical moves held back (a field is open)
  bool no_resync = false;    // the tool keeps the pointer where it is
};

struct KeyReaderState {
  MacroSettings macro;
  MouseSettings mouse;
  // The key the third mouse button gives; the main loop makes it Alt+F1 on every turn.
  platform::KeyWord mouse_key = platform::keys::AltF1;
  // Where the key reader takes keys from while the mouse is active; the mouse sets it.
  platform::KeyWord (*mouse_reader)(Editor& editor) = nullptr;
  // What the program's top has done before each key is read from the keyboard (the window's
  // title catches up with the panel's name and changes); nothing in editors made for tests.
  void (*before_key)(Editor& editor) = nullptr;

  bool SilentPlayback() const { return macro.state == MacroState::SilentPlaying; }
};

}  // namespace editor::ui
