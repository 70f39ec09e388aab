/*
 * Opens menus and help windows on an emulated screen and checks what they draw, which keys they
 * consume and what they leave behind. Key scripts drive them, and a PrtSc in a script calls the
 * OnPrintScreen handler while the window is still open, the moment at which its contents can be
 * checked. Snapshots of video memory taken before and after show whether the covered screen came
 * back. Start has to come before marks are drawn or snapshots taken.
 */
#include "editor/ui/popup_menu.h"

#include "editor/surface/cursor.h"
#include "editor/surface/panel_memory.h"
#include "editor/surface/pixels.h"
#include "editor/ui/help_pages.h"
#include "editor/ui/help_window.h"
#include "editor/ui/key_reader.h"
#include "editor/ui/popup_menu_keys.h"
#include "editor/ui/style_menus.h"
#include "fixtures/shell_fixture.h"

namespace editor::ui {
namespace {

namespace keys = platform::keys;
using platform::KeyForCharacter;

class PopUpMenuTest : public testing::ShellTest {
 protected:
  // A few marks on the screen, so that what the menu covers can be seen to come back.
  void MarkScreen() {
    // Sets one pixel in every third column, on rows 0 to 189 in turn: x = 189 falls on row 189 and
    // x = 192 on row 2. The OR keeps pixels already set in the same byte.
    for (int x = 0; x < 640; x += 3)
      Video()[surface::PixelAddress(x, x % 190)] |= surface::PixelMask(x);
  }
  // Returns a copy, so a snapshot does not change with later drawing.
  std::vector<std::uint8_t> Screen() { return {Video().begin(), Video().end()}; }
  // True when the panel's window holds `screen`'s drawing rows.
  bool PanelHolds(const std::vector<std::uint8_t>& screen) {
    // Screen bytes are found through PixelAddress and not by counting on from the row before,
    // while a panel row is read as 80 consecutive bytes of 8 pixels each.
    const formats::PanelBlocks panel = surface::PanelOf(editor());
    for (int y = 0; y < surface::DrawingRows; ++y) {
      const std::uint8_t* row = panel.Row(y).data();
      for (int column = 0; column < 80; ++column) {
        if (row[column] != screen[surface::PixelAddress(8 * column, y)]) return false;
      }
    }
    return true;
  }
  bool PanelBlank() {
    const formats::PanelBlocks panel = surface::PanelOf(editor());
    // Goes over all the panel's rows, not just the part the window shows.
    for (int y = 0; y < formats::PanelRows; ++y) {
      for (std::uint8_t byte : panel.Row(y)) {
        if (byte != 0) return false;
      }
    }
    return true;
  }
};

TEST_F(PopUpMenuTest, TheMenuIsDrawnWithItsTitleItemsAndTheBarOnTheFirstItem) {
  Start("PrtSc Down PrtSc Esc");
  std::vector<bool> seen;
  OnPrintScreen([&] {
    // Has to be read before the first push_back, which makes the list non-empty. It tells the
    // first PrtSc, with the bar on item 1, from the second, after Down has moved it to item 2.
    const bool first = seen.empty();
    seen.push_back(Shows(1, 1, menus::Tela.Title()));
    seen.push_back(Shows(3, 1, menus::Tela.Item(1), first));
    seen.push_back(Shows(4, 1, menus::Tela.Item(2), !first));
    // The title is on text row 1 and item n on row n + 2, so item 13 is on row 15.
    seen.push_back(Shows(15, 1, menus::Tela.Item(13)));
    seen.push_back(editor().key_reader.macro.speed_factor == 8);
    seen.push_back(editor().key_reader.mouse.in_menu);
  });
  EXPECT_EQ(PopUpMenu(editor(), menus::Tela, hot_letters::Tela), MenuEscChoice);
  // Two snapshots of six checks each; the comparison also fails if the handler ran more or fewer
  // times.
  EXPECT_EQ(seen, std::vector<bool>(12, true));
  EXPECT_EQ(editor().key_reader.macro.speed_factor, 1);
  EXPECT_FALSE(editor().key_reader.mouse.in_menu);
}

TEST_F(PopUpMenuTest, ChoicesWrapAroundAndAnswerHotLetters) {
  // Up from item 1 wraps to 13 and Enter takes it; t chooses 5 without Enter; x does nothing and
  // Esc closes. The mouse menu has two items, so two Downs lead back to 1.
  Start("Up Enter  t  x Esc  Down Down Enter");
  EXPECT_EQ(PopUpMenu(editor(), menus::Tela, hot_letters::Tela), 13);
  EXPECT_EQ(PopUpMenu(editor(), menus::Tela, hot_letters::Tela), 5) << "corTar";
  EXPECT_EQ(PopUpMenu(editor(), menus::Tela, hot_letters::Tela), MenuEscChoice);
  EXPECT_EQ(PopUpMenu(editor(), menus::Mouse, hot_letters::Mouse), 1)
      << "from the last to the first";
}

TEST_F(PopUpMenuTest, TheScreenComesBackAndWasStoredIntoThePanel) {
  Start("Esc");
  MarkScreen();
  // Taken before the cursor is drawn, while the later snapshot includes it. The screen must return
  // to the later one, but the panel must hold this one, or the cursor would become part of the
  // drawing.
  const std::vector<std::uint8_t> marks = Screen();
  editor().surface.cursor.target = {100, 50};
  editor().surface.cursor.drawn = {100, 50};
  surface::DrawCursor(editor());
  const std::vector<std::uint8_t> before = Screen();
  PopUpMenu(editor(), menus::Disco, hot_letters::Disco);
  EXPECT_EQ(Screen(), before) << "the cursor is back where it was";
  EXPECT_TRUE(PanelHolds(marks)) << "the screen went into the panel without the cursor";
  EXPECT_EQ(editor().surface.cursor.drawn, (surface::ScreenPoint{100, 50}));
}

TEST_F(PopUpMenuTest, WithTheScrollLockOnTheScreenComesFromTheScratchAreaAndThePanelStays) {
  Start("Esc");
  MarkScreen();
  editor().surface.cursor.scroll_lock = true;
  const std::vector<std::uint8_t> before = Screen();
  PopUpMenu(editor(), menus::Painel, hot_letters::Painel);
  EXPECT_EQ(Screen(), before);
  // The panel was blank and must stay so: with the lock on, the marks must not be stored into it.
  EXPECT_TRUE(PanelBlank());
}

TEST_F(PopUpMenuTest, EstiloShowsTheNumberOfStylesItIsGiven) {
  Start("PrtSc u Esc  u  r");
  // Starts as true so that the check below fails if the handler is never called.
  bool seventh_shown = true;
  OnPrintScreen([&] { seventh_shown = Shows(9, 1, menus::Estilo.Item(7)); });
  EXPECT_EQ(ChooseLineStyle(editor(), LineStyles::WithoutArrows), std::nullopt)
      << "u (seta Unica) is not offered; Esc";
  EXPECT_FALSE(seventh_shown);
  EXPECT_EQ(ChooseLineStyle(editor(), LineStyles::All), 7);
  EXPECT_EQ(ChooseLineStyle(editor(), LineStyles::All), 6);
}

TEST_F(PopUpMenuTest, ModoGivesTheFitMode) {
  Start("e  Esc");
  // The letter e chooses the third item at once. In the next call Esc comes back as an empty
  // value, not as MenuEscChoice.
  EXPECT_EQ(ChooseTracingMode(editor()), 3);
  EXPECT_EQ(ChooseTracingMode(editor()), std::nullopt);
}

// Derived only to reuse the screen helpers under a test suite name of its own.
class HelpWindowTest : public PopUpMenuTest {};

TEST_F(HelpWindowTest, F1KeepsTheWindowOpenAndTheClosingKeyIsConsumed) {
  Start("PrtSc F1 PrtSc F2 z");
  MarkScreen();
  const std::vector<std::uint8_t> before = Screen();
  const HelpPage& page = HelpPageText(help_page::MainLoop);
  std::vector<bool> shown;
  OnPrintScreen([&] {
    // The sixteenth line is padded with blanks to the full window width, so the comparison covers
    // the cells after its text too.
    std::string last(page.lines[15]);
    last.resize(HelpLineChars, ' ');
    shown.push_back(Shows(1, 1, page.lines[0]) && Shows(16, 1, last));
  });
  ShowHelp(editor(), help_page::MainLoop);
  EXPECT_EQ(shown, (std::vector<bool>{true, true}));
  EXPECT_EQ(Screen(), before);
  EXPECT_EQ(ReadKey(editor(), KeyMode::Normal), KeyForCharacter('z')) << "F2 went with the window";
}

TEST_F(HelpWindowTest, WithoutMemoryForTheSavedScreenNothingIsShown) {
  Start("z");
  // Takes the largest free block away, so that the help window cannot get memory to save the
  // screen under it.
  machine().arena().AllocateLargest(machine().psp_segment());
  const std::vector<std::uint8_t> before = Screen();
  ShowHelp(editor(), help_page::Zoom);
  EXPECT_EQ(Screen(), before);
  EXPECT_EQ(ReadKey(editor(), KeyMode::Normal), KeyForCharacter('z')) << "no key was read";
}

}  // namespace
}  // namespace editor::ui
