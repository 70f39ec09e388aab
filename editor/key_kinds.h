#pragma once

#include "platform/key_words.h"

// What a key word is, told by its character byte: the tests every key loop of the editor makes.
namespace editor {

constexpr bool IsEsc(platform::KeyWord key) { return platform::KeyChar(key) == 0x1B; }
constexpr bool IsEnter(platform::KeyWord key) { return platform::KeyChar(key) == 0x0D; }
constexpr bool IsTab(platform::KeyWord key) { return platform::KeyChar(key) == 0x09; }
constexpr bool IsPlus(platform::KeyWord key) { return platform::KeyChar(key) == '+'; }
// A key without a character: a function, cursor or Alt key, told apart by its scan code.
constexpr bool IsExtended(platform::KeyWord key) { return platform::KeyChar(key) == 0; }

}  // namespace editor
