#include "batchlister/page_template.h"

#include <string_view>

namespace batchlister {
namespace {

// The page as it looks, one string of 80 cells per row; the box characters are those of code
// page 437, written here as their Unicode counterparts.
constexpr std::array<std::string_view, TextRows> TemplateRows = {
    "VANTORELI  -  MIK2D  Paineis do lote de impressao                   Pag-  /     ",
    "╔═══╤════════════╤════════════╤══╤══╗   ╔═══╤════════════╤════════════╤══╤══╗   ",
    "║Seq│   Painel   │ Densidade  │MX│MY║   ║Seq│   Painel   │ Densidade  │MX│MY║   ",
    "╟───┼────────────┼────────────┼──┼──╢   ╟───┼────────────┼────────────┼──┼──╢   ",
    "║   │            │            │  │  ║   ║   │            │            │  │  ║   ",
    "║   │            │            │  │  ║   ║   │            │            │  │  ║   ",
    "║   │            │            │  │  ║   ║   │            │            │  │  ║   ",
    "║   │            │            │  │  ║   ║   │            │            │  │  ║   ",
    "║   │            │            │  │  ║   ║   │            │            │  │  ║   ",
    "║   │            │            │  │  ║   ║   │            │            │  │  ║   ",
    "║   │            │            │  │  ║   ║   │            │            │  │  ║   ",
    "║   │            │            │  │  ║   ║   │            │            │  │  ║   ",
    "║   │            │            │  │  ║   ║   │            │            │  │  ║   ",
    "║   │            │            │  │  ║   ║   │            │            │  │  ║   ",
    "║   │            │            │  │  ║   ║   │            │            │  │  ║   ",
    "║   │            │            │  │  ║   ║   │            │            │  │  ║   ",
    "║   │            │            │  │  ║   ║   │            │            │  │  ║   ",
    "║   │            │            │  │  ║   ║   │            │            │  │  ║   ",
    "║   │            │            │  │  ║   ║   │            │            │  │  ║   ",
    "║   │            │            │  │  ║   ║   │            │            │  │  ║   ",
    "║   │            │            │  │  ║   ║   │            │            │  │  ║   ",
    "║   │            │            │  │  ║   ║   │            │            │  │  ║   ",
    "║   │            │            │  │  ║   ║   │            │            │  │  ║   ",
    "╚═══╧════════════╧════════════╧══╧══╝   ╚═══╧════════════╧════════════╧══╧══╝   ",
    "       [PG-UP] - Pag.Anterior   [PG-DN] - Pag.Posterior   [ESC] - Fim           ",
};

// The code-page-437 byte of each box character the rows use.
struct BoxCharacter {
  char32_t unicode;
  std::uint8_t cp437;
};
constexpr std::array<BoxCharacter, 13> BoxCharacters = {{
    {U'\u2502', 0xB3},  // light vertical
    {U'\u2562', 0xB6},  // double vertical and left single
    {U'\u2551', 0xBA},  // double vertical
    {U'\u2557', 0xBB},  // double down and left
    {U'\u255D', 0xBC},  // double up and left
    {U'\u2500', 0xC4},  // light horizontal
    {U'\u253C', 0xC5},  // light vertical and horizontal
    {U'\u255F', 0xC7},  // double vertical and right single
    {U'\u255A', 0xC8},  // double up and right
    {U'\u2554', 0xC9},  // double down and right
    {U'\u2550', 0xCD},  // double horizontal
    {U'\u2567', 0xCF},  // up single and double horizontal
    {U'\u2564', 0xD1},  // down single and double horizontal
}};

// A row's cells in code page 437 and how many it has; a character outside ASCII and the box
// set makes the count 81, so that row never passes for 80 cells.
struct DecodedRow {
  std::array<std::uint8_t, TextColumns> cells{};
  std::size_t count = 0;
};

constexpr DecodedRow DecodeRow(std::string_view row) {
  DecodedRow decoded;
  for (std::size_t i = 0; i < row.size();) {
    const auto lead = static_cast<std::uint8_t>(row[i]);
    std::uint8_t cell = lead;
    if (lead >= 0x80) {
      // Every box character is three bytes of UTF-8: 1110xxxx 10xxxxxx 10xxxxxx.
      if (i + 2 >= row.size() || (lead & 0xF0) != 0xE0) return {{}, TextColumns + 1};
      const char32_t code = (char32_t{lead} & 0x0F) << 12 |
                            (static_cast<char32_t>(row[i + 1]) & 0x3F) << 6 |
                            (static_cast<char32_t>(row[i + 2]) & 0x3F);
      cell = 0;
      for (const BoxCharacter& box : BoxCharacters) {
        if (box.unicode == code) cell = box.cp437;
      }
      if (cell == 0) return {{}, TextColumns + 1};
      i += 3;
    } else {
      ++i;
    }
    if (decoded.count < TextColumns) decoded.cells[decoded.count] = cell;
    ++decoded.count;
  }
  return decoded;
}

constexpr bool RowsAreWellFormed() {
  for (std::string_view row : TemplateRows) {
    if (DecodeRow(row).count != TextColumns) return false;
  }
  return true;
}
static_assert(RowsAreWellFormed(), "every template row is 80 cells of ASCII and box characters");

constexpr TextScreen BuildTemplate() {
  TextScreen screen{};
  for (std::size_t row = 0; row < TextRows; ++row) {
    const DecodedRow decoded = DecodeRow(TemplateRows[row]);
    const bool bar = row == 0 || row == TextRows - 1;
    for (std::size_t column = 0; column < TextColumns; ++column) {
      screen[CellOffset(row, column)] = decoded.cells[column];
      screen[CellOffset(row, column) + 1] =
          bar && column < BarColumns ? BarAttribute : NormalAttribute;
    }
  }
  return screen;
}

constexpr TextScreen Template = BuildTemplate();

}  // namespace

const TextScreen& PageTemplate() { return Template; }

}  // namespace batchlister
