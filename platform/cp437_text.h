#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The machine's text is code page 437; the host's is Unicode.
namespace platform {

// The Unicode code point of the code-page-437 character `code`: below 80h ASCII, itself;
// above, the accented letters, box drawing and symbols of the code page.
char32_t Cp437ToUnicode(std::uint8_t code);

// The code-page-437 character that shows `code_point`, or nothing when the code page has none.
// Code points below 80h are ASCII and give themselves.
std::optional<std::uint8_t> UnicodeToCp437(char32_t code_point);

// The code-page-437 character a screen shows for `code_point`: its own where the code page has
// it; for a Latin letter with a mark the code page lacks (ã, õ, Á, Ê, ...), the letter without
// the mark; else "?".
std::uint8_t Cp437ShownFor(char32_t code_point);

// Code-page-437 text as UTF-8.
std::string Cp437ToUtf8(std::string_view cp437_text);

}  // namespace platform
