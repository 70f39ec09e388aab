#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/font_file_writer.h"

namespace data {

// The editor draws an accented letter as two glyphs of the same alphabet: the accent ("'" acute,
// "`" grave, "~" tilde, "^" circumflex) over the letter, on the letter's baseline for a small
// letter and raised by the line gap (at least 2 rows) for a capital; and the cedilla as ","
// drawn over "C" or "c". A console font draws those characters for text, too low to compose.

// The font's own accented small letters, each as the `width` columns of its cell (bit 0 the
// bottom row): the accents are taken from them, as the font's designer drew them over letters.
struct AccentedLetters {
  std::vector<std::uint32_t> acute;       // á
  std::vector<std::uint32_t> grave;       // à
  std::vector<std::uint32_t> tilde;       // ã
  std::vector<std::uint32_t> circumflex;  // â
  std::vector<std::uint32_t> cedilla;     // ç
};

// Redraws the four accents and the comma of `alphabet` for composing. Each accent is the ink of
// its accented letter above the small letters' height, moved up so that it stands clear above
// the capitals (and the dot of "i") where the cell has room, else in the cell's top rows; the
// dot of "i" loses its top rows if it would touch an accent there. The comma becomes the
// cedilla, hanging under "c" as the font draws it. Returns an error when an accent cannot be
// placed clear of the small letters and, raised, of the capitals; empty when done.
std::string RedrawAccentsForComposing(FontAlphabet& alphabet, const AccentedLetters& accented);

}  // namespace data
