#include "data/accent_glyphs.h"

#include <algorithm>
#include <bit>
#include <span>
#include <string_view>

namespace data {
namespace {

// The smallest raise the editor gives the accent of a capital: the line gap of a font with
// cells up to 16 rows, and the import's fixed raise.
constexpr int CapitalRaise = 2;

std::span<std::uint32_t> GlyphColumns(FontAlphabet& alphabet, char code) {
  const auto width = static_cast<std::size_t>(alphabet.width);
  return std::span(alphabet.columns).subspan((code - FirstFontCode) * width, width);
}

// The rows (bit r - 1 for row r, counted from 1 at the bottom) that any of the glyphs inks.
std::uint32_t RowsInked(FontAlphabet& alphabet, std::string_view codes) {
  std::uint32_t rows = 0;
  for (const char code : codes) {
    for (const std::uint32_t column : GlyphColumns(alphabet, code)) rows |= column;
  }
  return rows;
}
std::uint32_t RowsInked(std::span<const std::uint32_t> columns) {
  std::uint32_t rows = 0;
  for (const std::uint32_t column : columns) rows |= column;
  return rows;
}

int TopRow(std::uint32_t rows) { return 32 - std::countl_zero(rows); }
int BottomRow(std::uint32_t rows) { return std::countr_zero(rows) + 1; }
// The column moved up by `rows` (down when negative).
std::uint32_t MovedUp(std::uint32_t column, int rows) {
  return rows >= 0 ? column << rows : column >> -rows;
}
// Rows from..32 (from counted from 1), as a mask.
std::uint32_t RowsFrom(int from) { return from > 32 ? 0 : ~std::uint32_t{0} << (from - 1); }

void SetGlyph(FontAlphabet& alphabet, char code, const std::vector<std::uint32_t>& columns) {
  std::span<std::uint32_t> glyph = GlyphColumns(alphabet, code);
  std::copy(columns.begin(), columns.end(), glyph.begin());
}

}  // namespace

std::string RedrawAccentsForComposing(FontAlphabet& alphabet, const AccentedLetters& accented) {
  const int height = alphabet.height;
  const int small_top = TopRow(RowsInked(alphabet, "aceou"));
  const int capital_top = TopRow(RowsInked(alphabet, "ACEIOU"));
  const int letter_bottom = BottomRow(RowsInked(alphabet, "Cc"));
  // The dot of "i": its ink above the small letters' height and the blank row over them.
  const std::uint32_t dot = RowsInked(GlyphColumns(alphabet, 'i')) & RowsFrom(small_top + 2);

  // Each accent is what its letter inks above the blank row over the small letters.
  const std::pair<char, const std::vector<std::uint32_t>*> accents[] = {
      {'\'', &accented.acute},
      {'`', &accented.grave},
      {'~', &accented.tilde},
      {'^', &accented.circumflex}};
  int accent_height = 0;
  for (const auto& [code, letter] : accents) {
    if (letter->size() != GlyphColumns(alphabet, code).size())
      return "an accented letter is missing";
    const std::uint32_t ink = RowsInked(*letter) & RowsFrom(small_top + 2);
    if (ink == 0) return std::string("no accent drawn over a small letter for ") + code;
    accent_height = std::max(accent_height, TopRow(ink) - BottomRow(ink) + 1);
  }
  // Clear above the capitals and one row above the dot of "i", if the cell holds it there.
  int bottom = std::max(capital_top + 1, dot != 0 ? TopRow(dot) + 2 : 0);
  bottom = std::min(bottom, height - accent_height + 1);
  if (bottom < small_top + 2 || bottom + CapitalRaise < capital_top + 2) {
    return "no room in a cell of " + std::to_string(height) + " rows to compose accents";
  }
  for (const auto& [code, letter] : accents) {
    const std::uint32_t above_small = RowsFrom(small_top + 2);
    const int rise = bottom - BottomRow(RowsInked(*letter) & above_small);
    std::vector<std::uint32_t> glyph;
    for (const std::uint32_t column : *letter) glyph.push_back(MovedUp(column & above_small, rise));
    SetGlyph(alphabet, code, glyph);
  }
  // The dot keeps its rows below the blank row under the accents.
  if (dot != 0 && TopRow(dot) > bottom - 2) {
    const std::uint32_t kept = ~RowsFrom(bottom - 1);
    if ((dot & kept) == 0) return "no room for the dot of i under the accents";
    for (std::uint32_t& column : GlyphColumns(alphabet, 'i')) column &= kept;
  }

  // The cedilla is what "ç" inks under the bottom of "c", where the font puts it.
  if (accented.cedilla.size() != GlyphColumns(alphabet, ',').size()) return "ç is missing";
  std::vector<std::uint32_t> cedilla;
  for (const std::uint32_t column : accented.cedilla) {
    cedilla.push_back(column & ~RowsFrom(letter_bottom));
  }
  if (RowsInked(cedilla) == 0) return "no cedilla drawn under c";
  SetGlyph(alphabet, ',', cedilla);
  return {};
}

}  // namespace data
