/*
 * Checks the alphabet descriptors of a font image and derives the text metrics from the selected
 * one. FontIsDrawable has to pass first, because SelectAlphabet takes width and height as they
 * come. Alphabets are the characters '1' to '4', not numbers.
 */
#include "editor/text/alphabet.h"

#include <cassert>

#include "editor/text/font_area.h"

namespace editor::text {
namespace {

constexpr std::size_t DescriptorTable = 512;
constexpr std::size_t DescriptorBytes = 5;

// Alphabet '3' has its descriptor at 512 + 5 * 2 = 522.
std::size_t DescriptorAt(char alphabet) {
  return DescriptorTable + DescriptorBytes * static_cast<std::size_t>(alphabet - '1');
}

}  // namespace

bool FontIsDrawable(std::span<const std::uint8_t> font_image) {
  // An empty image counts as four alphabets and then fails the size test at the first one.
  const char count = font_image.empty() ? '4' : AlphabetCountOf(font_image[0]);
  for (char alphabet = '1'; alphabet <= count; ++alphabet) {
    const std::size_t at = DescriptorAt(alphabet);
    if (at + DescriptorBytes > font_image.size()) return false;
    const int width = font_image[at];
    const int height = font_image[at + 1];
    // Bytes 3 and 4 hold an offset, low byte first, counted from the descriptor table and not from
    // the start of the image.
    const std::size_t data = DescriptorTable + (font_image[at + 3] | (font_image[at + 4] << 8));
    if (width == 0 || height == 0 || height > MaxGlyphHeight || data >= FontAreaBytes) {
      return false;
    }
  }
  return true;
}

char AlphabetCountOf(std::uint8_t first_byte) {
  return first_byte >= '1' && first_byte <= '4' ? static_cast<char>(first_byte) : '4';
}

void SelectAlphabet(TextState& text, std::span<const std::uint8_t> font_area) {
  assert(text.alphabet >= '1' && text.alphabet <= '4');
  const std::size_t at = DescriptorAt(text.alphabet);
  assert(at + DescriptorBytes <= font_area.size());
  text.glyph_width = font_area[at];
  text.glyph_height = font_area[at + 1];
  // Byte 2 of a descriptor is not used.
  text.glyph_data =
      static_cast<std::uint16_t>(DescriptorTable + (font_area[at + 3] | (font_area[at + 4] << 8)));
  const int height = text.glyph_height;
  // Heights of 1 to 16 give a gap of 2, and 17 to 32 a gap of 3.
  text.line_gap = ((height - 1) >> 4) + 2;
  text.cell_width = text.glyph_width * (text.mx - '0');
  // The magnifications are digit characters, and the gap grows with the glyph: height 16 with my
  // '2' gives (16 + 2) * 2 = 36.
  text.line_pitch = (height + text.line_gap) * (text.my - '0');
  text.proportional_gap = text.cell_width <= 16 ? 1 : 2;
}

}  // namespace editor::text
