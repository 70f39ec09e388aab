#pragma once

#include <cstdint>
#include <span>

#include "editor/text/text_state.h"

// Reading glyphs of the current alphabet out of a font image: pure functions over its bytes.
namespace editor::text {

constexpr std::uint8_t FirstGlyphCode = 0x20;
constexpr std::uint8_t LastGlyphCode = 0x7E;

// Bytes per glyph column: ((H - 1) >> 3) + 1, so 1..4 for heights 1..32.
int ColumnBytes(const TextState& text);

// Column `column` of the glyph of `code` as the renderers read it: 4 bytes as one
// little-endian word from 512 + data offset + (code - 20h) * W * B + column * B. Bytes past the
// end of the font image read as 0, so a damaged descriptor cannot read outside it.
std::uint32_t GlyphColumnWord(const TextState& text, std::span<const std::uint8_t> font,
                              std::uint8_t code, int column);

// The first `bytes` bytes of the same column (1..4), as one word: what the measure tests.
std::uint32_t GlyphColumnPrefix(const TextState& text, std::span<const std::uint8_t> font,
                                std::uint8_t code, int column, int bytes);

// A glyph's inked columns: the first, one past the last, and the width between them.
struct GlyphExtent {
  int first = 0;
  int end = 0;
  int width = 0;
};

// `MeasureGlyph`: a space spans the whole cell; otherwise the first and last columns with ink,
// each tested on B bytes. A glyph without ink has first = end = W.
GlyphExtent MeasureGlyph(const TextState& text, std::span<const std::uint8_t> font,
                         std::uint8_t code);

}  // namespace editor::text
