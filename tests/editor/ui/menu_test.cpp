/*
 * Checks the menu tables against the strings of letters that choose their items, and the key
 * handling that uses both. Items count from 1 while a letter string counts from 0, so item n
 * answers to letter n - 1. NextMenuStep takes the bar, the number of items, the letters and a key,
 * and gives the new bar with a choice if the key made one, so it can be tested without a screen.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "editor/ui/menu_descriptors.h"
#include "editor/ui/popup_menu_keys.h"

namespace editor::ui {
namespace {

namespace keys = platform::keys;

// Holds a reference and a view, not copies, so the menu and its letters must outlive the entry.
struct MenuWithLetters {
  const MenuDescriptor& menu;
  std::string_view letters;
};

// The pairing is made by hand: a menu left out of this list is not checked by the test below, so a
// new menu needs its own line here.
const MenuWithLetters AllMenus[] = {
    {menus::Tela, hot_letters::Tela},
    {menus::Painel, hot_letters::Painel},
    {menus::Disco, hot_letters::Disco},
    {menus::Arquivos, hot_letters::Arquivos},
    {menus::Simbolos, hot_letters::Simbolos},
    {menus::Modo, hot_letters::Modo},
    {menus::Estilo, hot_letters::Estilo},
    {menus::Impressao, hot_letters::Impressao},
    {menus::Escrever, hot_letters::Escrever},
    {menus::Miktexto, hot_letters::Miktexto},
    {menus::Utilitarios, hot_letters::Utilitarios},
    {menus::Imprimir, hot_letters::Imprimir},
    {menus::Apagar, hot_letters::Apagar},
    {menus::Configurar, hot_letters::Configurar},
    {menus::LerPainel, hot_letters::LerPainel},
    {menus::Mouse, hot_letters::Mouse},
    {menus::Formulario, hot_letters::Formulario},
    {menus::Top, hot_letters::Top},
};

TEST(MenuDescriptorTest, EveryMenuHasOneHotLetterPerItemFoundInItsText) {
  for (const MenuWithLetters& entry : AllMenus) {
    const std::string title(entry.menu.Title());
    // Stops the test on a mismatch, since the loop below indexes the letters by item number and
    // could run past their end.
    ASSERT_EQ(entry.letters.size(), entry.menu.item_count) << title;
    for (std::size_t i = 1; i <= entry.menu.item_count; ++i) {
      std::string item(entry.menu.Item(i));
      // "Miktexto" answers to "T": the letters are matched as capitals.
      for (char& c : item) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      EXPECT_NE(item.find(entry.letters[i - 1]), std::string::npos) << title << item;
    }
  }
}

TEST(MenuDescriptorTest, TheHotLetterOfAnItemIsItsCapitalOrItsDigit) {
  // Items with several capitals mark the hot one by writing it as a capital.
  EXPECT_EQ(menus::Tela.Item(5), " corTar      ");
  // Index 4 is the letter of item 5, the T of corTar.
  EXPECT_EQ(hot_letters::Tela[4], 'T');
  EXPECT_EQ(menus::Tela.Item(8), " rastrO      ");
  EXPECT_EQ(hot_letters::Tela[7], 'O');
  // Skipping five letters leaves those of items 6, 7 and 8, so R chooses 6 and U chooses 7.
  EXPECT_EQ(hot_letters::Estilo.substr(5), "RUD");
  EXPECT_EQ(hot_letters::Formulario, "81L");
  EXPECT_EQ(hot_letters::Top, "TPSDIU");
}

TEST(MenuDescriptorTest, DialogBoxesCarryTheirStartingValues) {
  EXPECT_EQ(menus::ConfigurationFields.item_count, 6);
  // Texts are compared with their padding: titles and items here are 13 characters wide, blanks
  // included.
  EXPECT_EQ(menus::ConfigurationFields.Item(1), " DH=27,76    ");
  EXPECT_EQ(menus::Lote.item_count, 7);
  EXPECT_EQ(menus::Lote.Item(5), " N.copias:1  ");
  EXPECT_EQ(menus::PanelPrinting.Title(), "   PAINEL    ");
  EXPECT_EQ(menus::Formatar.Item(3), " Imp. Lado:N ");
  // Items past the count stay blank, ready for the list window's names.
  EXPECT_EQ(menus::Mouse.Item(3), "             ");
}

TEST(PopUpMenuKeysTest, UpAndDownWrapAround) {
  EXPECT_EQ(NextMenuStep(1, 13, hot_letters::Tela, keys::Up).bar, 13);
  EXPECT_EQ(NextMenuStep(13, 13, hot_letters::Tela, keys::Down).bar, 1);
  EXPECT_EQ(NextMenuStep(4, 13, hot_letters::Tela, keys::Down).bar, 5);
  EXPECT_EQ(NextMenuStep(4, 13, hot_letters::Tela, keys::Up).bar, 3);
  EXPECT_FALSE(NextMenuStep(4, 13, hot_letters::Tela, keys::Up).choice);
}

TEST(PopUpMenuKeysTest, EnterEscAndHotLetters) {
  // Expected outcome of one key pressed with the bar on item 3 of 13; an empty choice means the
  // menu stays open.
  struct Case {
    platform::KeyWord key;
    std::uint8_t bar;
    std::optional<std::uint8_t> choice;
  };
  // A hot letter moves the bar as well as choosing: t gives bar 5 and choice 5. A key without an
  // item leaves the bar on 3. The last case has scan code 0 and still chooses item 13, so the
  // match goes by the character.
  const Case cases[] = {
      {keys::Enter, 3, 3},                                // the item under the bar
      {keys::Esc, 3, MenuEscChoice},                      // Esc
      {platform::KeyForCharacter('t'), 5, 5},             // lower case selects corTar at once
      {platform::KeyForCharacter('T'), 5, 5},             //
      {platform::KeyForCharacter('x'), 3, std::nullopt},  // no item
      {platform::KeyForCharacter('{'), 3, std::nullopt},  // above "Z" but no letter
      {keys::F2, 3, std::nullopt},                        // other extended keys
      {keys::Right, 3, std::nullopt},
      {platform::MakeKey(0, 'e'), 13, 13},  // a key from a macro's odd last byte
  };
  for (const Case& c : cases) {
    const MenuStep step = NextMenuStep(3, 13, hot_letters::Tela, c.key);
    EXPECT_EQ(step.bar, c.bar) << platform::NameOfKey(c.key);
    EXPECT_EQ(step.choice, c.choice) << platform::NameOfKey(c.key);
  }
}

TEST(PopUpMenuKeysTest, OnlyTheItemsShownAnswerTheirLetters) {
  // The trail tool shows six line styles: the arrows' letters choose nothing.
  EXPECT_FALSE(NextMenuStep(1, 6, hot_letters::Estilo, platform::KeyForCharacter('u')).choice);
  // U is the seventh letter: out of reach with six items, chosen with eight. R, the sixth, still
  // answers when six are shown, so the count itself is included.
  EXPECT_EQ(NextMenuStep(1, 8, hot_letters::Estilo, platform::KeyForCharacter('u')).choice, 7);
  EXPECT_EQ(NextMenuStep(1, 6, hot_letters::Estilo, platform::KeyForCharacter('r')).choice, 6);
}

}  // namespace
}  // namespace editor::ui
