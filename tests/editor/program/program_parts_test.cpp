/*
 * Checks single pieces of the program without running the main loop: how a key is sorted into an
 * action, how the panel's name is shown, how the start-up picture is unscrambled, and how the
 * critical error handler talks to the user. The first and third call plain functions on values;
 * the other two need a test editor, and the error test also claims memory and installs the
 * handlers before it provokes a failing drive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/program/critical_error.h"
#include "editor/program/main_keys.h"
#include "editor/program/memory_plan.h"
#include "editor/program/startup.h"
#include "editor/program/startup_screen.h"
#include "editor/program/state_reset.h"
#include "fixtures/editor_fixture.h"
#include "platform/dos_files.h"
#include "platform/keyboard.h"

namespace editor::ui {
namespace {

using editor::testing::TestEditor;
namespace keys = platform::keys;

// The pairs worth noting sit at the edges. Scan code 0x7F still goes to the common keys while 0x80
// and 0x85 bring the help, and character 0x1A without a scan code counts as Ctrl+Z although a
// plain z is ignored.
TEST(MainKeysTest, TheKeyTableOfTheMainLoop) {
  struct Case {
    platform::KeyWord key;
    program::MainKeyAction action;
  };
  using A = program::MainKeyAction;
  for (const Case& c : std::vector<Case>{
           {keys::Esc, A::Exit},
           {platform::KeyForCharacter('a'), A::Ignore},
           {keys::Enter, A::Ignore},
           {platform::KeyForCharacter('+'), A::CommonKeys},
           {keys::F1, A::Help},
           {keys::FunctionKey(2), A::Menu},
           {keys::FunctionKey(7), A::Menu},
           {keys::FunctionKey(8), A::CommonKeys},
           {keys::F10, A::CommonKeys},
           {keys::AltF9, A::CommonKeys},
           {keys::AltF10, A::CommonKeys},
           {keys::Up, A::CommonKeys},
           {keys::PgDn, A::CommonKeys},
           {keys::AltC, A::NextColour},
           {keys::AltF1, A::TopMenu},
           {keys::AltM, A::MouseMenu},
           {keys::AltF5, A::MacroRecord},
           {keys::AltF6, A::MacroPlay},
           {keys::AltF8, A::MacroPlaySilent},
           {keys::CtrlZ, A::UndoRedo},
           {keys::CtrlY, A::UndoRedo},
           {platform::MakeKey(0, 0x1A), A::UndoRedo},
           {platform::KeyForCharacter('z'), A::Ignore},
           {keys::AltF7, A::CommonKeys},
           {keys::AltQ, A::Help},
           {keys::ShiftTab, A::Help},
           {platform::MakeKey(0x41 /* F7's neighbour below F8 */, 0), A::Menu},
           {platform::MakeKey(0x85, 0), A::Help},
           {platform::MakeKey(0x80, 0), A::Help},
           {platform::MakeKey(0x7F, 0), A::CommonKeys},
       }) {
    EXPECT_EQ(program::ClassifyMainKey(c.key), c.action) << platform::NameOfKey(c.key);
  }
}

TEST(PanelNameDisplayTest, ShowsTheFileNameOfTheCurrentPanel) {
  TestEditor test;
  Editor& editor = *test.editor;
  const std::string prompt = "MIK2D: [SETAS]-Escolhe funcao.";
  struct Case {
    std::string name;  // the first characters of the 30-character field; blanks after
    std::string shown;
  };
  // Only what follows the last backslash is shown, so a drive letter stays when there is no
  // backslash. A zero byte ends the name just as a blank does; the explicit length 14 is needed to
  // get that byte into the string. The 21 letters after a backslash are cut to 20, and the
  // 24-character name gives the prompt alone.
  for (const Case& c : std::vector<Case>{
           {"", prompt},
           {"PLANTA.PNL", prompt + "     Painel: PLANTA.PNL "},
           {"C:\\DESENHOS\\PLANTA.PNL", prompt + "     Painel: PLANTA.PNL "},
           {std::string("A:CASA.PNL\0XYZ", 14), prompt + "     Painel: A:CASA.PNL "},
           {"\\ABCDEFGHIJKLMNOPQRSTU", prompt + "     Painel: ABCDEFGHIJKLMNOPQRST "},
           {"ABCDEFGHIJKLMNOPQRSTUVWX", prompt},  // 24 characters without an end
       }) {
    SCOPED_TRACE(c.name);
    // One editor serves all the cases, so the field is blanked each time; otherwise the tail of a
    // longer name would stay behind a shorter one.
    editor.files.panel_name = files::BlankPanelName();
    std::copy(c.name.begin(), c.name.end(), editor.files.panel_name.begin());
    program::UpdatePanelNameDisplay(editor);
    EXPECT_EQ(editor.files.panel_name_display, c.shown);
  }
}

TEST(StartupScreenTest, TheKeyGrowsBeforeEachByte) {
  std::vector<std::uint8_t> bytes(4, 0);
  // On zero bytes the result is the key itself: 0xF0 + 0x20 wraps round to 0x10 before the first
  // byte is touched, then come 0x30, 0x50 and 0x70.
  program::UnscrambleStartupImage(bytes, 0xF0, 0x20);
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x10, 0x30, 0x50, 0x70}));
  // Each call starts again from the key it is given, which is why a second pass brings the zeros
  // back.
  program::UnscrambleStartupImage(bytes, 0xF0, 0x20);
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>(4, 0))) << "the same pass scrambles";
}

TEST(CriticalErrorTest, AnyKeyRetriesAndEscFails) {
  TestEditor test("Enter a Esc");
  Editor& editor = *test.editor;
  ASSERT_TRUE(program::ClaimMemory(editor).empty());
  test.machine->video().SetMode(6);
  program::InstallHandlers(editor);
  test.machine->files().SetDiskTransferAddress({test.editor->memory.work_area, 0});
  // An arbitrary place away from the status line: the handler writes its message on the bottom row
  // and must put the cursor back here.
  test.machine->video().SetCursor(3, 7);
  // Drive Q: has no directory behind it: a drive that is not ready, asked about every time.
  const std::uint32_t bells = test.machine->BellCount();
  platform::DosResult<std::uint16_t> opened =
      test.machine->files().Open("Q:\\PLANTA.PNL", platform::OpenMode::Read);
  // Esc makes the call fail with the drive's own error, so the caller sees an ordinary failed
  // open. Enter and a each caused another attempt, and each attempt rang once.
  EXPECT_EQ(opened.error, platform::DosError::DriveNotReady);
  EXPECT_EQ(test.machine->BellCount() - bells, 3u) << "asked three times: Enter, a, then Esc";
  EXPECT_EQ(test.machine->video().CursorRow(), 3);
  EXPECT_EQ(test.machine->video().CursorColumn(), 7);
  // The message is still on the status line after Esc; the handler gives back the cursor position
  // but does not wipe its text.
  EXPECT_EQ(editor::testing::StatusLinePixels(*test.machine),
            editor::testing::StatusLineShowing(program::CriticalErrorMessage));
}

}  // namespace
}  // namespace editor::ui
