#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/key_words.h"

namespace platform {

// One step of a key script: a key typed, the Print Screen key (which types nothing: it calls
// the Print Screen interrupt), a mouse move or click, or the window's close request. A key is
// typed when the program waits for one; a key typed ahead (KeyAhead) lands in the keyboard
// buffer as soon as the key before it has been read, so that the program finds it waiting while
// it works.
struct ScriptStep {
  enum class Kind { Key, PrintScreen, MouseMove, MouseClick, KeyAhead, Close };
  Kind kind = Kind::Key;
  KeyWord key = 0;
  std::int16_t x = 0;  // MouseMove: the point of the 640 x 200 screen
  std::int16_t y = 0;
  std::uint8_t button = 0;  // MouseClick: 0 left, 1 right, 2 middle
  // Key of quoted text whose character the keyboard types as other keys ("ç" as "'" "c", "ü"
  // as "u"): the character on its first key, and on the keys after it `continues_character`,
  // so that a terminal, which takes characters, gets the character itself.
  char32_t character = 0;
  bool continues_character = false;
  friend bool operator==(const ScriptStep&, const ScriptStep&) = default;
};

struct KeyScriptError {
  int line = 0;
  std::string message;
};

// The script word of a step (a key as Key:XXXX, "PrtSc", "Mouse:X,Y", "Click:Left",
// "Ahead:Key:XXXX", "Close").
std::string ScriptWord(const ScriptStep& step);

// The largest key script a program reads, and the longest word in one (a quoted text, a key
// name): a script is typed by hand or written by a test, and these bound what it costs.
constexpr std::size_t MaxKeyScriptBytes = 16u << 20;
constexpr std::size_t MaxScriptWordBytes = 64u << 10;

// Parses a key script: key names separated by white space, "Mouse:X,Y" (the mouse moves to a
// point of the 640 x 200 screen), "Click:Left", "Click:Right", "Click:Middle" (a button pressed
// and released), "Close" (the window's close request), "Ahead:" before a key name (the key typed
// ahead), double-quoted text that types each of its characters (\" and \\ type a quote and a
// backslash), and # comments to the end of a line. Returns the steps, or the first error with
// its line number (a word longer than MaxScriptWordBytes is one).
std::variant<std::vector<ScriptStep>, KeyScriptError> ParseKeyScript(std::string_view text);

}  // namespace platform
