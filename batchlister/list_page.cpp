/*
 * Lays one page of the chain over a copy of the screen template. The page number and total go into
 * the top row, then each entry's fields go into fixed columns of the left or right table. Only
 * character bytes are written, so the template's colours stay as they are.
 */
#include "batchlister/list_page.h"

#include <span>

namespace batchlister {
namespace {

constexpr std::size_t PageNumberColumn = 72;  // after "Pag-"
constexpr std::size_t PageTotalColumn = 75;   // after the "/"
constexpr std::size_t FirstEntryRow = 4;
constexpr std::size_t RightTableColumn = 40;  // the right table repeats the left one's columns
constexpr std::size_t SequenceColumn = 1;
constexpr std::size_t NameColumn = 5;
constexpr std::size_t ConfigurationColumn = 18;
constexpr std::size_t MxColumn = 31;
constexpr std::size_t MyColumn = 34;

void PutText(TextScreen& screen, std::size_t row, std::size_t column,
             std::span<const std::uint8_t> text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != 0x00) screen[CellOffset(row, column + i)] = text[i];
  }
}

// A number of `digits` decimal digits with leading zeros.
void PutNumber(TextScreen& screen, std::size_t row, std::size_t column, std::size_t value,
               std::size_t digits) {
  // Fills from the last digit backwards, so 7 in three digits becomes "007"; digits beyond the
  // width are dropped from the front.
  for (std::size_t i = digits; i-- > 0;) {
    screen[CellOffset(row, column + i)] = static_cast<std::uint8_t>('0' + value % 10);
    value /= 10;
  }
}

}  // namespace

std::size_t PageCount(const ChainList& list) {
  // 38 entries give 75 / 38 = 1 page, 39 give 76 / 38 = 2, and an empty list gives 0.
  return (list.count + EntriesPerPage - 1) / EntriesPerPage;
}

TextScreen BuildPage(const ChainList& list, std::size_t page) {
  TextScreen screen = PageTemplate();
  PutNumber(screen, 0, PageNumberColumn, page + 1, 2);
  PutNumber(screen, 0, PageTotalColumn, PageCount(list), 2);
  for (std::size_t slot = 0; slot < EntriesPerPage; ++slot) {
    // On page 1, slot 20 is index 58: it goes to row 4 + 20 % 19 = 5 of the right table, numbered
    // 059.
    const std::size_t index = page * EntriesPerPage + slot;
    if (index >= list.count) break;
    const ListEntry& entry = list.entries[index];
    const std::size_t row = FirstEntryRow + slot % EntriesPerTable;
    const std::size_t left = slot < EntriesPerTable ? 0 : RightTableColumn;
    PutNumber(screen, row, left + SequenceColumn, index + 1, 3);
    PutText(screen, row, left + NameColumn, entry.panel_name);
    PutText(screen, row, left + ConfigurationColumn, entry.configuration);
    PutText(screen, row, left + MxColumn, entry.mx);
    PutText(screen, row, left + MyColumn, entry.my);
  }
  return screen;
}

}  // namespace batchlister
