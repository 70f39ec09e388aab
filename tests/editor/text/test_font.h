#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "editor/editor.h"

// Small font files made in the tests, in the editor's .LET layout.
namespace editor::text::testing {

// One alphabet: cell size and the glyph columns of the codes that have ink (bit 0 = the bottom
// row), every other code blank.
struct TestAlphabet {
  int width = 8;
  int height = 12;
  std::map<std::uint8_t, std::vector<std::uint32_t>> glyphs;
};

// A font file: byte 0 `count_digit`, no preview entries, the descriptors at 512 and the glyph
// tables one after the other from 512 + 20 (data offsets counted from 512).
std::vector<std::uint8_t> MakeFontFile(char count_digit,
                                       const std::vector<TestAlphabet>& alphabets);

// Where alphabet `index` (0-based) of a font made by MakeFontFile starts, from file offset 512.
std::uint16_t DataOffsetOf(const std::vector<TestAlphabet>& alphabets, std::size_t index);

// Puts `file` into the editor's font area (zeroing the rest), takes its alphabet count and
// selects the current alphabet, as a loaded font is used.
void InstallFont(Editor& editor, const std::vector<std::uint8_t>& file);

}  // namespace editor::text::testing
