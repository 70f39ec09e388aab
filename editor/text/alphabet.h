#pragma once

#include <cstdint>
#include <span>

#include "editor/text/text_state.h"

namespace editor::text {

// The font file's byte 0 as an alphabet count: "1".."4" as it is, anything else "4".
char AlphabetCountOf(std::uint8_t first_byte);

// Takes the current alphabet's 5-byte descriptor from the font image (at 512 + 5 * (n - 1))
// and derives the line gap, cell width, line pitch and proportional gap with the current
// magnifications. Descriptors are not validated: a damaged font draws damaged glyphs.
void SelectAlphabet(TextState& text, std::span<const std::uint8_t> font_area);

}  // namespace editor::text
