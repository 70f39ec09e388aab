#include "editor/text/alphabet.h"

#include <cassert>

namespace editor::text {
namespace {

constexpr std::size_t DescriptorTable = 512;
constexpr std::size_t DescriptorBytes = 5;

}  // namespace

char AlphabetCountOf(std::uint8_t first_byte) {
  return first_byte >= '1' && first_byte <= '4' ? static_cast<char>(first_byte) : '4';
}

void SelectAlphabet(TextState& text, std::span<const std::uint8_t> font_area) {
  assert(text.alphabet >= '1' && text.alphabet <= '4');
  const std::size_t at = DescriptorTable + DescriptorBytes * (text.alphabet - '1');
  assert(at + DescriptorBytes <= font_area.size());
  text.glyph_width = font_area[at];
  text.glyph_height = font_area[at + 1];
  // Byte 2 of a descriptor is not used.
  text.glyph_data =
      static_cast<std::uint16_t>(DescriptorTable + (font_area[at + 3] | (font_area[at + 4] << 8)));
  const int height = text.glyph_height;
  text.line_gap = ((height - 1) >> 4) + 2;
  text.cell_width = text.glyph_width * (text.mx - '0');
  text.line_pitch = (height + text.line_gap) * (text.my - '0');
  text.proportional_gap = text.cell_width <= 16 ? 1 : 2;
}

}  // namespace editor::text
