/*
 * Checks the built-in help pages as data: the number of lines on each page, their width, and a few
 * lines whose text and place are fixed.
 */
#include "editor/ui/help_pages.h"

#include <gtest/gtest.h>

namespace editor::ui {
namespace {

TEST(HelpPagesTest, EveryPageHasItsLineCountAndLinesFitTheWindow) {
  // Indexed by page number. A page added without a count here gets 0 and fails the comparison
  // below.
  const int counts[HelpPageCount] = {16, 8, 11, 10, 7, 10, 12, 11, 8, 11, 8,
                                     6,  7, 9,  12, 7, 6,  10, 8,  5, 6};
  for (int page = 0; page < static_cast<int>(HelpPageCount); ++page) {
    const HelpPage& text = HelpPageText(page);
    // An assertion that ends the test, because the loops below rely on this count as their limit.
    ASSERT_EQ(text.line_count, counts[page]) << page;
    for (std::size_t i = 0; i < text.line_count; ++i) {
      EXPECT_LE(text.lines[i].size(), HelpLineChars) << page << ":" << i;
      EXPECT_TRUE(text.lines[i].empty() || text.lines[i].back() != ' ') << page << ":" << i;
    }
    // Slots past the count must be empty, so that no line is stored but left out of the count.
    for (std::size_t i = text.line_count; i < HelpMaxLines; ++i) EXPECT_TRUE(text.lines[i].empty());
  }
}

TEST(HelpPagesTest, PagesHoldTheirKeysInOrder) {
  const HelpPage& main_loop = HelpPageText(help_page::MainLoop);
  EXPECT_EQ(main_loop.lines[0], " [F2]- Edicao em tela");
  EXPECT_EQ(main_loop.lines[6], "");
  EXPECT_EQ(main_loop.lines[15], " [ESC]- Sair do MIK2D");
  EXPECT_EQ(HelpPageText(help_page::TextEditing).lines[8], " [INS]- Ativa/Desativa \"INS\"");
  EXPECT_EQ(HelpPageText(help_page::PanelMove).lines[5], " [ESC]- Abandonar");
  EXPECT_EQ(HelpPageText(help_page::PanelRectangle).lines[0], " [F2]- Variar Espessura Linha");
}

}  // namespace
}  // namespace editor::ui
