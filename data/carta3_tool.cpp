// Builds the editor's default font file CARTA3.LET from console fonts: one alphabet per font, in
// the order given, each holding the font's own glyphs for 20h..7Eh at the font's cell size (the
// accents and the comma redrawn from the font's accented letters, to compose accented letters),
// with the letters "Aa" of that alphabet as its preview sample.
//
//   carta3_tool OUTPUT.LET FONT [FONT]...

#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "data/accent_glyphs.h"
#include "data/font_file_writer.h"
#include "data/psf_font.h"

namespace {

// The cell's column x as the font file stores it: bit 0 is the bottom row.
std::uint32_t Column(const data::PsfFont& font, int glyph, int x) {
  std::uint32_t column = 0;
  for (int y = 0; y < font.height; ++y) {
    if (font.Pixel(glyph, x, y)) column |= 1u << (font.height - 1 - y);
  }
  return column;
}

void AppendGlyph(const data::PsfFont& font, int glyph, std::vector<std::uint32_t>& columns) {
  for (int x = 0; x < font.width; ++x) columns.push_back(Column(font, glyph, x));
}

// The columns of `letter`; none when the font lacks it.
std::vector<std::uint32_t> LetterColumns(const data::PsfFont& font, char32_t letter) {
  std::vector<std::uint32_t> columns;
  if (std::optional<int> glyph = font.GlyphOf(letter)) AppendGlyph(font, *glyph, columns);
  return columns;
}

bool AddAlphabet(const std::string& path, std::vector<data::FontAlphabet>& alphabets,
                 std::vector<data::ColumnBitmap>& samples) {
  std::string error;
  std::optional<data::PsfFont> font = data::ReadPsfFile(path, error);
  if (!font) {
    std::cerr << "carta3_tool: " << error << "\n";
    return false;
  }
  data::FontAlphabet alphabet{font->width, font->height, {}};
  for (int code = data::FirstFontCode; code < data::FirstFontCode + data::FontGlyphCount; ++code) {
    std::optional<int> glyph = font->GlyphOf(static_cast<char32_t>(code));
    if (!glyph) {
      std::cerr << "carta3_tool: " << path << " has no glyph for code " << code << "\n";
      return false;
    }
    AppendGlyph(*font, *glyph, alphabet.columns);
  }
  const data::AccentedLetters accented{LetterColumns(*font, U'á'), LetterColumns(*font, U'à'),
                                       LetterColumns(*font, U'ã'), LetterColumns(*font, U'â'),
                                       LetterColumns(*font, U'ç')};
  error = data::RedrawAccentsForComposing(alphabet, accented);
  if (!error.empty()) {
    std::cerr << "carta3_tool: " << path << ": " << error << "\n";
    return false;
  }
  data::ColumnBitmap sample{2 * font->width, font->height, {}};
  for (char32_t letter : {U'A', U'a'}) AppendGlyph(*font, *font->GlyphOf(letter), sample.columns);
  alphabets.push_back(std::move(alphabet));
  samples.push_back(std::move(sample));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: carta3_tool OUTPUT.LET FONT [FONT]...\n";
    return 2;
  }
  std::vector<data::FontAlphabet> alphabets;
  std::vector<data::ColumnBitmap> samples;
  for (int i = 2; i < argc; ++i) {
    if (!AddAlphabet(argv[i], alphabets, samples)) return 1;
  }
  std::string error;
  std::optional<std::vector<std::uint8_t>> file = data::EncodeFontFile(alphabets, samples, error);
  if (!file) {
    std::cerr << "carta3_tool: " << error << "\n";
    return 1;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(file->data()),
            static_cast<std::streamsize>(file->size()));
  out.close();
  if (!out) {
    std::cerr << "carta3_tool: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
