/*
 * Drives the menus from the keyboard, from start-up through the main loop, and looks at the screen
 * and the panel in the middle of a script. A test passes a function that runs at each PrtSc, while
 * the menu or window under test is still open; what it collects there is compared after the script
 * has run out. The first Space in the scripts gets past the start-up prompt. The last test calls
 * the DOS shell directly, without the main loop.
 */
#include "editor/program/menu_tree.h"

#include <functional>

#include "editor/program/dos_shell.h"
#include "editor/program/main_loop.h"
#include "editor/surface/panel_format.h"
#include "editor/surface/panel_memory.h"
#include "editor/surface/pixels.h"
#include "editor/ui/help_pages.h"
#include "editor/ui/menu_descriptors.h"
#include "fixtures/shell_fixture.h"

namespace editor::ui {
namespace {

constexpr std::string_view MainStatusText =
    "MIK2D [F2]Tela [F3]Painel [F4]Simbolo [F5]Disco [F6]Imprimir";

// The whole editor from start-up, its home directory the test's directory, typing a script
// until it runs out. Each PrtSc in the script runs the test's look at the screen.
class MenuTreeTest : public testing::ShellTest {
 protected:
  // The function must be hooked in after StartProgram, which sets up the machine, and before the
  // loop reads the script. Running out of keys ends the program, so the exit exception is the
  // expected outcome here.
  void Run(std::string_view script, std::function<void()> on_print_screen = {}) {
    StartProgram(script);
    if (on_print_screen) OnPrintScreen(std::move(on_print_screen));
    EXPECT_THROW(program::RunMainLoop(editor()), platform::ProgramExit);
  }
  void InkThePanel() {
    // Marks one byte in every seventh row, moving across the panel: row 14 gets byte 14, row 105
    // gets byte 5. An erase that misses part of the panel is then likely to leave a mark behind.
    formats::PanelBlocks panel = surface::PanelOf(editor());
    for (int y = 0; y < formats::PanelRows; y += 7) panel.Row(y)[y % 100] = 0x81;
  }
  bool PanelBlank() {
    formats::PanelBlocks panel = surface::PanelOf(editor());
    for (int y = 0; y < formats::PanelRows; ++y) {
      for (std::uint8_t byte : panel.Row(y)) {
        if (byte != 0) return false;
      }
    }
    return true;
  }
};

TEST_F(MenuTreeTest, TheKeyThatClosesTheHelpWindowIsNotActedUpon) {
  std::vector<bool> help_shown;
  Run("Space F1 PrtSc F1 PrtSc F2 PrtSc",
      [&] { help_shown.push_back(Shows(1, 1, HelpPageText(help_page::MainLoop).lines[0])); });
  // The second F1 still leaves the help on the screen; F2 takes it away and is used up by that, so
  // no menu follows.
  EXPECT_EQ(help_shown, (std::vector<bool>{true, true, false}));
  EXPECT_FALSE(Shows(1, 1, menus::Tela.Title())) << "F2 did not open TELA";
  EXPECT_TRUE(StatusShows(0, MainStatusText));
}

TEST_F(MenuTreeTest, ALoopingMenuComesBackAfterItsItemUntilEsc) {
  std::vector<bool> tela_shown;
  // corTar, abandoned at once: TELA shows again.
  Run("Space F2 t Esc PrtSc Esc PrtSc",
      [&] { tela_shown.push_back(Shows(1, 1, menus::Tela.Title())); });
  EXPECT_EQ(tela_shown, (std::vector<bool>{true, false}));
  EXPECT_TRUE(StatusShows(0, MainStatusText));
}

TEST_F(MenuTreeTest, TheTopMenuShowsTheMixingIndicatorAsOverlayWhileOpen) {
  std::vector<char> mixing;
  // The four looks fall in the top menu, in TELA opened from it, back in the top menu, and in the
  // main loop after the last Esc.
  Run("Space Alt+F1 PrtSc t PrtSc Esc PrtSc Esc PrtSc",
      [&] { mixing.push_back(editor().surface.cursor.mixing); });
  EXPECT_EQ(mixing, (std::vector<char>{'S', 'S', 'S', 'M'})) << "in MIK2D, in TELA, back, out";
  EXPECT_TRUE(StatusShows(77, "M"));
}

TEST_F(MenuTreeTest, ErasingThePanelFromTheApagarMenuClearsItAtOnce) {
  bool blank_in_painel = false;
  int looks = 0;
  Run("Space F3 PrtSc a p PrtSc Esc", [&] {
    // The first look comes with PAINEL already open and prepares the panel and its name; the
    // second checks both the erase and the return to the same menu.
    if (looks++ == 0) {
      InkThePanel();
      editor().files.panel_name[0] = 'X';
    } else {
      blank_in_painel = PanelBlank() && Shows(1, 1, menus::Painel.Title());
    }
  });
  EXPECT_TRUE(blank_in_painel) << "back in PAINEL with the panel blank";
  EXPECT_EQ(editor().files.panel_name, files::BlankPanelName());
}

TEST_F(MenuTreeTest, FormularioSetsThePanelFormat) {
  Run("Space F3 f 1 PrtSc", [&] {
    EXPECT_EQ(editor().surface.format.format, formats::PanelFormat::Columns132);
    EXPECT_EQ(editor().surface.cursor.target, (surface::ScreenPoint{320, 96}));
  });
}

TEST_F(MenuTreeTest, PlayingAMacroWhoseFirstWordIsZeroLeavesTheResetStateAndABlankPanel) {
  // The file is read as 16-bit words: the first two bytes form the zero word, and the other two
  // are an ordinary a key, with its character and scan code.
  WriteFile("ZERO.MAC", {0, 0, 'a', 0x1E});
  Run("Space PrtSc Alt+F6 Esc \"ZERO\" Enter", [&] {
    // The panel, format and window are all moved off their defaults before the macro is played, so
    // the checks below can tell a reset from a state never touched.
    InkThePanel();
    surface::SetPanelFormat(editor(), formats::PanelFormat::Laser);
    editor().surface.window = {2, 3};
  });
  EXPECT_TRUE(PanelBlank());
  EXPECT_EQ(editor().key_reader.macro.state, MacroState::Off);
  EXPECT_EQ(editor().surface.format.format, formats::PanelFormat::Columns80);
  EXPECT_EQ(editor().surface.window, (surface::WindowPosition{0, 0}));
  EXPECT_TRUE(StatusShows(0, MainStatusText));
}

TEST_F(MenuTreeTest, AMacroRecordedFromTheMainLoopPlaysBackTheSameDrawing) {
  // A line from the middle of the screen, two steps right and one down.
  Run("Space Alt+F5 Enter F2 l Enter Right Right Down Enter Esc Esc Alt+F5 \"LINE\" Enter");
  const std::vector<std::uint8_t> macro = ReadFile("LINE.MAC");
  // Without this check and the one on the blank panel below, a recording that did nothing would
  // still match its playback.
  ASSERT_FALSE(macro.empty());
  std::vector<std::uint8_t> recorded;
  for (int k = 0; k < 4; ++k) {
    auto block = surface::PanelOf(editor()).BlockAt(k);
    recorded.insert(recorded.end(), block.begin(), block.end());
  }
  ASSERT_FALSE(PanelBlank()) << "the line reached the panel";

  // A new start of the editor in the same directory: the macro file is still there, and the line
  // has to come from the played keys.
  Run("Space Alt+F6 Esc \"LINE\" Enter");
  std::vector<std::uint8_t> played;
  for (int k = 0; k < 4; ++k) {
    auto block = surface::PanelOf(editor()).BlockAt(k);
    played.insert(played.end(), block.begin(), block.end());
  }
  EXPECT_EQ(played, recorded);
  EXPECT_EQ(ReadFile("LINE.MAC"), macro) << "the Alt+F5 inside the macro does nothing";
}

TEST_F(MenuTreeTest, TheDosShellRunsComspecAndTheScreenComesBackFromThePanel) {
  Start();
  // The stream is a temporary, closed at the end of the statement; the script is thus complete and
  // no longer open for writing when the shell runs it.
  std::ofstream(root() / "shell.sh") << "#!/bin/sh\necho ran >shell_ran.txt\n";
  std::filesystem::permissions(root() / "shell.sh", std::filesystem::perms::owner_all);
  editor().paths.shell_path = (root() / "shell.sh").string();
  // Pixel 24 lies in byte 24 / 8 = 3 of its row, hence index 3 in the panel check below; 0xF0
  // lights pixels 24 to 27.
  Video()[surface::PixelAddress(24, 10)] = 0xF0;
  program::RunDosShell(editor());
  EXPECT_TRUE(FileExists("shell_ran.txt"));
  EXPECT_EQ(machine().video().Mode(), 6);
  EXPECT_EQ(surface::PanelOf(editor()).Row(10)[3], 0xF0) << "the screen went into the panel";
  EXPECT_EQ(Video()[surface::PixelAddress(24, 10)], 0xF0) << "and came back from it";
  EXPECT_TRUE(StatusShows(77, "M"));

  editor().paths.shell_path = "NOSHELL.COM";
  program::RunDosShell(editor());
  EXPECT_EQ(machine().video().Mode(), 6) << "a shell that cannot start just comes back";
}

}  // namespace
}  // namespace editor::ui
