#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace data {

// A Linux console font (PSF version 1 or 2): glyph bitmaps of `width` x `height` pixels, rows top
// first, each row `RowBytes()` bytes with the leftmost pixel in bit 7, and the Unicode characters
// each glyph stands for when the file carries a Unicode table.
struct PsfFont {
  int width = 0;
  int height = 0;
  int glyph_count = 0;
  std::vector<std::uint8_t> bitmaps;  // glyph_count x height x RowBytes()
  // Single characters only; multi-character sequences of the table are not needed here.
  std::map<char32_t, int> glyph_of_character;

  int RowBytes() const { return (width + 7) / 8; }
  // True when pixel (x, y) of glyph `glyph` is ink; y = 0 is the top row.
  bool Pixel(int glyph, int x, int y) const;
  // The glyph the Unicode table gives for `character`, if the table has it.
  std::optional<int> GlyphOf(char32_t character) const;
};

// Decodes a console font from its uncompressed bytes. Returns nothing and fills `error` when the
// magic is unknown, the header is inconsistent or the glyphs or table run past the end.
std::optional<PsfFont> ParsePsfFont(std::span<const std::uint8_t> bytes, std::string& error);

// Reads and decodes a console font file, compressed (".gz") or not.
std::optional<PsfFont> ReadPsfFile(const std::string& path, std::string& error);

}  // namespace data
