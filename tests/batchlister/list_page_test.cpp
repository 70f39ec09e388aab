// The page template and the pages built from it, cell by cell.
#include "batchlister/list_page.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace batchlister {
namespace {

// A row's characters, with the box characters of code page 437 shown as ASCII: corners "+",
// double lines "=" and "#", single lines "-" and "|", junctions "+".
std::string RowText(const TextScreen& screen, std::size_t row) {
  std::string text;
  for (std::size_t column = 0; column < TextColumns; ++column) {
    // Each cell is two bytes, the character and then its attribute, so this view shows no
    // attributes; the tests check those separately at offset + 1.
    const std::uint8_t c = screen[CellOffset(row, column)];
    switch (c) {
      case 0xCD:
        text += '=';
        break;
      case 0xBA:
        text += '#';
        break;
      case 0xC4:
        text += '-';
        break;
      case 0xB3:
        text += '|';
        break;
      case 0xC9:
      case 0xBB:
      case 0xC8:
      case 0xBC:
      case 0xD1:
      case 0xCF:
      case 0xC7:
      case 0xB6:
      case 0xC5:
        text += '+';
        break;
      default:
        // A byte that is neither a box character nor printable ASCII becomes "?", so a cell left
        // at zero fails a comparison instead of passing for a blank.
        text += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
    }
  }
  return text;
}

// Zeroes the field before copying, so a short text is followed by zeros; a text as long as the
// field or longer is cut to fit and has no terminator.
void SetText(std::span<std::uint8_t> field, std::string_view text) {
  std::fill(field.begin(), field.end(), std::uint8_t{0});
  std::copy_n(text.begin(), std::min(text.size(), field.size()), field.begin());
}

// Entries are written in place with no bounds check, so `count` must not exceed what the list
// holds.
ChainList ListOf(std::size_t count) {
  ChainList list;
  list.count = count;
  for (std::size_t i = 0; i < count; ++i) {
    ListEntry& entry = list.entries[i];
    SetText(entry.panel_name, "N" + std::to_string(i + 1) + ".PNL");
    // One digit keeps the text at 12 characters, the full width of its column: entry 20 has i = 19
    // and gets "CONFIG NAME9".
    SetText(entry.configuration, "CONFIG NAME" + std::to_string(i % 10));
    SetText(entry.mx, "1 ");
    // Cycles through 1 to 40 and so never needs more than two digits; up to entry 40 it equals the
    // sequence number, which ties a row's last column to its first.
    SetText(entry.my, std::to_string(i % 40 + 1));
  }
  return list;
}

TEST(PageTemplate, DrawsTwoTablesBetweenTheTwoBars) {
  const TextScreen& page = PageTemplate();
  const std::string table_top = "+===+============+============+==+==+";
  const std::string heading = "#Seq|   Painel   | Densidade  |MX|MY#";
  const std::string rule = "+---+------------+------------+--+--+";
  const std::string entry = "#   |            |            |  |  #";
  const std::string bottom = "+===+============+============+==+==+";
  // 37 columns of table and 3 blank ones, twice, make the 80 of a row; the right table therefore
  // starts at column 40.
  auto both = [](const std::string& table) { return table + "   " + table + "   "; };
  EXPECT_EQ(RowText(page, 0).substr(0, 9), "VANTORELI");
  EXPECT_EQ(RowText(page, 0).substr(68), "Pag-  /     ");
  EXPECT_EQ(RowText(page, 1), both(table_top));
  EXPECT_EQ(RowText(page, 2), both(heading));
  EXPECT_EQ(RowText(page, 3), both(rule));
  // Rows 4 to 22 give each table 19 entries, 38 to a page.
  for (std::size_t row = 4; row <= 22; ++row) EXPECT_EQ(RowText(page, row), both(entry)) << row;
  EXPECT_EQ(RowText(page, 23), both(bottom));
  EXPECT_EQ(RowText(page, 24),
            "       [PG-UP] - Pag.Anterior   [PG-DN] - Pag.Posterior   [ESC] - Fim           ");
  // The corners, which the ASCII view above does not tell apart.
  EXPECT_EQ(page[CellOffset(1, 0)], 0xC9);
  // Column 76 is the right table's last, 40 + 36.
  EXPECT_EQ(page[CellOffset(1, 76)], 0xBB);
  EXPECT_EQ(page[CellOffset(23, 40)], 0xC8);
  EXPECT_EQ(page[CellOffset(23, 36)], 0xBC);
  EXPECT_EQ(page[CellOffset(3, 4)], 0xC5);

  for (std::size_t row = 0; row < TextRows; ++row) {
    for (std::size_t column = 0; column < TextColumns; ++column) {
      // The bars' attribute stops where the right table ends; the last three columns keep the
      // normal one.
      const bool bar = (row == 0 || row == 24) && column <= 76;
      ASSERT_EQ(page[CellOffset(row, column) + 1], bar ? 0x17 : 0x07) << row << "," << column;
    }
  }
}

TEST(ListPage, FillsTheLeftTableThenTheRightOneThirtyEightToAPage) {
  // One entry more than a page holds, so the second page has a single row to fill.
  const ChainList list = ListOf(39);
  ASSERT_EQ(PageCount(list), 2u);
  const TextScreen first = BuildPage(list, 0);
  EXPECT_EQ(RowText(first, 0).substr(68, 9), "Pag-01/02");
  EXPECT_EQ(RowText(first, 4),
            "#001|N1.PNL      |CONFIG NAME0|1 |1 #   #020|N20.PNL     |CONFIG NAME9|1 |20#   ");
  EXPECT_EQ(RowText(first, 22).substr(0, 37), "#019|N19.PNL     |CONFIG NAME8|1 |19#");
  EXPECT_EQ(RowText(first, 22).substr(40, 37), "#038|N38.PNL     |CONFIG NAME7|1 |38#");

  // Pages are counted from 0 here but from 1 on the screen.
  const TextScreen second = BuildPage(list, 1);
  EXPECT_EQ(RowText(second, 0).substr(68, 9), "Pag-02/02");
  EXPECT_EQ(RowText(second, 4).substr(0, 37), "#039|N39.PNL     |CONFIG NAME8|1 |39#");
  const TextScreen& empty = PageTemplate();
  EXPECT_EQ(RowText(second, 4).substr(40), RowText(empty, 4).substr(40));
  // Nothing of the first page's entries may show in the rows the second leaves unused.
  for (std::size_t row = 5; row <= 22; ++row) EXPECT_EQ(RowText(second, row), RowText(empty, row));
  // Entries change characters only: the attributes stay the template's.
  for (std::size_t cell = 1; cell < second.size(); cell += 2) ASSERT_EQ(second[cell], empty[cell]);
}

TEST(ListPage, CountsPagesUpToSix) {
  EXPECT_EQ(PageCount(ListOf(1)), 1u);
  // An exactly full page opens no empty one after it.
  EXPECT_EQ(PageCount(ListOf(38)), 1u);
  // 77 = 2 x 38 + 1, so the last entry needs a third page.
  EXPECT_EQ(PageCount(ListOf(77)), 3u);
  EXPECT_EQ(PageCount(ListOf(MaxEntries)), 6u);
  const ChainList full = ListOf(MaxEntries);
  const TextScreen last = BuildPage(full, 5);
  EXPECT_EQ(RowText(last, 0).substr(68, 9), "Pag-06/06");
  // Five full pages hold 190 entries; the remaining ten fill rows 4 to 13 of the left table.
  EXPECT_EQ(RowText(last, 4).substr(0, 4), "#191");
  EXPECT_EQ(RowText(last, 13).substr(0, 4), "#200");
  EXPECT_EQ(RowText(last, 14), RowText(PageTemplate(), 14));
}

}  // namespace
}  // namespace batchlister
