#pragma once

#include <cstdint>

namespace data {

// The Unicode character that code `code` of code page 437 shows on screen. Codes 01h..1Fh and
// 7Fh are the pictures (faces, card suits, arrows, house) that the PC's character generator draws
// for them, not control characters; 00h is NUL.
char32_t Cp437Character(std::uint8_t code);

// The same for code page 865, which differs from 437 only in 9Bh, 9Dh and AFh. A raw DOS console
// font in 865 order draws these characters.
char32_t Cp865Character(std::uint8_t code);

}  // namespace data
