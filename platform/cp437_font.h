#pragma once

#include <cstdint>
#include <span>

namespace platform {

// The machine's 8 x 8 character set in code page 437, as the adapter's BIOS draws it: eight
// row bytes per character, top row first, leftmost pixel in bit 7.
std::span<const std::uint8_t, 8> Cp437Glyph(std::uint8_t code);

}  // namespace platform
