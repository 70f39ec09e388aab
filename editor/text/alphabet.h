#pragma once

#include <cstdint>
#include <span>

#include "editor/text/text_state.h"

namespace editor::text {

// The font file's byte 0 as an alphabet count: "1".."4" as it is, anything else "4".
char AlphabetCountOf(std::uint8_t first_byte);

// Glyph columns are read as 32-bit words: no alphabet is taller.
constexpr int MaxGlyphHeight = 32;

// Whether every alphabet the font image's byte 0 counts has a descriptor that can be drawn
// safely: a width of at least one column, a height of 1 to 32 rows, and glyph data that starts
// inside the font area. A font that fails is refused before it replaces the current one.
bool FontIsDrawable(std::span<const std::uint8_t> font_image);

// Takes the current alphabet's 5-byte descriptor from the font image (at 512 + 5 * (n - 1))
// and derives the line gap, cell width, line pitch and proportional gap with the current
// magnifications. The loaded font passed FontIsDrawable.
void SelectAlphabet(TextState& text, std::span<const std::uint8_t> font_area);

// The text bar's height above its base: a line of the selected alphabet with the vertical
// magnification, less one row.
constexpr int TextBarHeight(const TextState& text) {
  return (text.glyph_height + text.line_gap) * (text.my - '0') - 1;
}

}  // namespace editor::text
