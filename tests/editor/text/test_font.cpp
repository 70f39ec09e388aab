/*
 * Builds font images in memory and puts them into an editor's font area. The summed sizes of the
 * earlier glyph tables give each alphabet's data offset, which its descriptor and its glyph bytes
 * share, and the same sum over all tables fixes the file's length.
 */
#include "test_font.h"

#include <algorithm>

#include "editor/text/alphabet.h"
#include "editor/text/font_area.h"

namespace editor::text::testing {
namespace {

constexpr std::size_t DescriptorTable = 512;
constexpr std::size_t DescriptorBytes = 5;
// A fifth descriptor would overlap the first glyph table.
constexpr std::size_t FirstTable = 20;  // four descriptors, from 512
constexpr int GlyphCount = 95;

// Rounds up to whole bytes: 8 rows take one, 9 take two.
int ColumnBytesOf(const TestAlphabet& alphabet) { return ((alphabet.height - 1) >> 3) + 1; }

std::size_t TableBytes(const TestAlphabet& alphabet) {
  return static_cast<std::size_t>(GlyphCount * alphabet.width * ColumnBytesOf(alphabet));
}

}  // namespace

std::uint16_t DataOffsetOf(const std::vector<TestAlphabet>& alphabets, std::size_t index) {
  // An index equal to the number of alphabets gives the end of the last table. Two 6 x 9 alphabets
  // give 20, 1160 and 2300.
  std::size_t offset = FirstTable;
  for (std::size_t i = 0; i < index; ++i) offset += TableBytes(alphabets[i]);
  return static_cast<std::uint16_t>(offset);
}

std::vector<std::uint8_t> MakeFontFile(char count_digit,
                                       const std::vector<TestAlphabet>& alphabets) {
  std::vector<std::uint8_t> file(DescriptorTable + DataOffsetOf(alphabets, alphabets.size()));
  file[0] = static_cast<std::uint8_t>(count_digit);
  for (std::size_t n = 0; n < alphabets.size(); ++n) {
    const TestAlphabet& alphabet = alphabets[n];
    const std::uint16_t offset = DataOffsetOf(alphabets, n);
    const std::size_t at = DescriptorTable + DescriptorBytes * n;
    file[at] = static_cast<std::uint8_t>(alphabet.width);
    file[at + 1] = static_cast<std::uint8_t>(alphabet.height);
    // Low byte first: offset 1160 is stored as 88h, 04h.
    file[at + 3] = static_cast<std::uint8_t>(offset & 0xFF);
    file[at + 4] = static_cast<std::uint8_t>(offset >> 8);
    const int bytes = ColumnBytesOf(alphabet);
    for (const auto& [code, columns] : alphabet.glyphs) {
      std::size_t glyph_at = DescriptorTable + offset +
                             static_cast<std::size_t>((code - 0x20) * alphabet.width * bytes);
      // Columns left out stay zero; more than the width would run into the next code's cell.
      for (std::uint32_t column : columns) {
        for (int b = 0; b < bytes; ++b)
          file[glyph_at++] = static_cast<std::uint8_t>(column >> (8 * b));
      }
    }
  }
  return file;
}

void InstallFont(Editor& editor, const std::vector<std::uint8_t>& file) {
  std::span<std::uint8_t> area = FontAreaOf(editor);
  // Clears what a longer, earlier font left behind; the file must fit the area.
  std::fill(area.begin(), area.end(), 0);
  std::copy(file.begin(), file.end(), area.begin());
  editor.text.alphabet_count = AlphabetCountOf(area[0]);
  SelectAlphabet(editor.text, area);
}

}  // namespace editor::text::testing
