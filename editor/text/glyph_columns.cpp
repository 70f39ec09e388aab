/*
 * Locates and reads glyph columns stored one after another, glyph by glyph, in the font image.
 * Renderers take a fixed four-byte word, while measuring takes just the bytes that belong to the
 * column.
 */
#include "editor/text/glyph_columns.h"

#include <cstddef>

namespace editor::text {
namespace {

constexpr int ColumnWordBytes = 4;

std::size_t ColumnStart(const TextState& text, std::uint8_t code, int column) {
  const int width = text.glyph_width;
  const int glyph = static_cast<int>(code) - FirstGlyphCode;
  // For 'A' (41h), width 8 and two bytes per column, column 3 starts (33 * 8 + 3) * 2 = 534 bytes
  // after glyph_data.
  return static_cast<std::size_t>(text.glyph_data) +
         static_cast<std::size_t>((glyph * width + column) * ColumnBytes(text));
}

}  // namespace

int ColumnBytes(const TextState& text) { return ((text.glyph_height - 1) >> 3) + 1; }

std::uint32_t GlyphColumnPrefix(const TextState& text, std::span<const std::uint8_t> font,
                                std::uint8_t code, int column, int bytes) {
  const std::size_t at = ColumnStart(text, code, column);
  std::uint32_t word = 0;
  for (int i = 0; i < bytes; ++i) {
    const std::size_t byte_at = at + static_cast<std::size_t>(i);
    if (byte_at < font.size()) word |= static_cast<std::uint32_t>(font[byte_at]) << (8 * i);
  }
  return word;
}

std::uint32_t GlyphColumnWord(const TextState& text, std::span<const std::uint8_t> font,
                              std::uint8_t code, int column) {
  // For glyphs of 24 rows or fewer the upper bytes belong to following columns, so callers must
  // ignore bits above the glyph height.
  return GlyphColumnPrefix(text, font, code, column, ColumnWordBytes);
}

GlyphExtent MeasureGlyph(const TextState& text, std::span<const std::uint8_t> font,
                         std::uint8_t code) {
  const int width = text.glyph_width;
  if (code == ' ') return {0, width, width};
  const int bytes = ColumnBytes(text);
  // Testing the column's own bytes alone keeps a neighbour's ink from making a blank column count
  // as inked.
  auto inked = [&](int column) { return GlyphColumnPrefix(text, font, code, column, bytes) != 0; };
  int first = 0;
  while (first < width && !inked(first)) ++first;
  int end = width;
  if (first < width) {
    int last = width - 1;
    while (last > first && !inked(last)) --last;
    end = last + 1;
  }
  return {first, end, end - first};
}

}  // namespace editor::text
