#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/key_words.h"

namespace platform {

// The terminal a program was started from: where DOS console output goes and keys come from
// before any video mode is set.
namespace terminal {

// Writes code-page-437 text to standard output as UTF-8 (07h rings the terminal's bell).
void Write(std::string_view cp437_text);

// Waits for one key from standard input. A terminal is read in raw mode for the duration of the
// read, so single keys arrive at once; the usual escape sequences give the function and cursor
// keys, and a lone Esc is told from a sequence by a short pause. Returns nullopt at end of input.
// A signal interrupting the wait returns nullopt with `interrupted` set.
std::optional<KeyWord> ReadKey(bool* interrupted);

// Decodes the bytes of one key as a terminal sends it; nullopt when they are not a whole key.
std::optional<KeyWord> DecodeKey(std::string_view bytes);

}  // namespace terminal
}  // namespace platform
