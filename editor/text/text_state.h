#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace editor::text {

constexpr std::size_t FontNameChars = 16;
constexpr std::size_t LastFontNameChars = 24;

// The text state shared by the text tools: the alphabet in use, its magnifications and the
// values derived from its descriptor in the font area.
struct TextState {
  char alphabet = '1';        // "1".."4", never above the alphabet count
  char mx = '1';              // horizontal magnification "1".."3"
  char my = '1';              // vertical magnification "1".."3"
  char alphabet_count = '4';  // byte 0 of the loaded font when it is "1".."4", else "4"

  // The current alphabet's descriptor: glyph width and height, and where its glyphs start in
  // the font area (the file's data offset plus 512).
  std::uint8_t glyph_width = 0;
  std::uint8_t glyph_height = 0;
  std::uint16_t glyph_data = 0;
  // Derived from the descriptor and the magnifications.
  int line_gap = 2;
  int cell_width = 0;
  int line_pitch = 0;
  int proportional_gap = 1;

  // The font's name as the text editor shows it: "CARTA3.LET" and NULs until another is read.
  std::array<char, FontNameChars> font_name = {'C', 'A', 'R', 'T', 'A', '3', '.', 'L', 'E', 'T'};
  // The name last typed at the font prompt, offered as its default; blank after a state reset.
  std::array<char, LastFontNameChars> last_font_name = [] {
    std::array<char, LastFontNameChars> blank{};
    blank.fill(' ');
    return blank;
  }();

  // The text editor's INS: typing first shifts the rest of the line right. Kept between runs.
  bool insert = false;
};

}  // namespace editor::text
