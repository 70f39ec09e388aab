#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/key_words.h"

// Typed text (UTF-8, from the window's text input or a key script's quoted text) as the key
// words the machine's keyboard gives.
namespace platform {

// Decodes one UTF-8 sequence at the front of `text` and removes it; a malformed sequence removes
// one byte and gives no character.
std::optional<char32_t> TakeCodePoint(std::string_view& text);

// The keys that type `code_point`. An accented letter the editor composes from two keys comes as
// those two, the accent and then the letter, so it draws as the pair does: acute "'", grave
// "`", tilde "~" and circumflex "^" over A, E, I, O and U in both cases ("ã" is "~" "a"), and
// the cedilla "'" before C ("ç" is "'" "c"). The editor has no diaeresis: "ü" and "Ü" type
// their bare letter. Any other character that code page 437 holds is its own key (with the
// scan code a US keyboard gives it); a character it lacks gives no keys.
std::vector<KeyWord> KeysTyping(char32_t code_point);

// The keys of the window's text input: each character's keys. Control characters and Delete,
// which arrive as keys of their own, and malformed sequences give nothing.
std::vector<KeyWord> KeysForText(std::string_view utf8);

}  // namespace platform
