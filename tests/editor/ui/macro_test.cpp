/*
 * Runs macro recording and playback through the same calls the editor uses, with a key script as
 * the keyboard. ToggleMacroRecording and PlayMacroFile change the macro state in the key reader,
 * and ReadKey then records keys or takes them from the file. The prompts read their answers
 * through that same reader, so their keys can be recorded or can come from a macro. A script must
 * therefore list its keys in the exact order in which messages, prompts and reads ask for them.
 */
#include <string>

#include "editor/ui/key_reader.h"
#include "editor/ui/macro_buffer.h"
#include "editor/ui/macro_commands.h"
#include "editor/ui/restart.h"
#include "platform/keyboard.h"
#include "fixtures/shell_fixture.h"

namespace editor::ui {
namespace {

namespace keys = platform::keys;
using platform::KeyForCharacter;

// Builds the bytes of a macro file: character, then scan code, with no header and no end mark, so
// n keys give 2n bytes.
std::vector<std::uint8_t> MacroFile(std::initializer_list<platform::KeyWord> keys) {
  std::vector<std::uint8_t> bytes;
  for (platform::KeyWord key : keys) {
    bytes.push_back(platform::KeyChar(key));
    bytes.push_back(platform::KeyScan(key));
  }
  return bytes;
}

class MacroTest : public testing::ShellTest {
 protected:
  // The base Start has to run first: the free size is measured before the test's first macro
  // command and is what BufferGivenBack compares with.
  void Start(std::string_view script) {
    ShellTest::Start(script);
    free_at_start = machine().arena().LargestFree();
  }
  platform::KeyWord Key() { return ReadKey(editor(), KeyMode::Normal); }
  MacroState State() { return editor().key_reader.macro.state; }
  // A zero segment alone would not show that the block went back to the arena, so the largest free
  // block must also be as big as it was at the start.
  bool BufferGivenBack() {
    return editor().key_reader.macro.buffer_segment == 0 &&
           machine().arena().LargestFree() == free_at_start;
  }

  std::uint16_t free_at_start = 0;
};

TEST_F(MacroTest, ARecordingKeepsEveryKeyAndThePauseMarkerAndIsSavedExactly) {
  // Enter answers the start message, the next four keys are recorded, and the quoted name with its
  // Enter answers the save prompt.
  Start("Enter  a b Alt+F7 c  \"REC\" Enter");
  ASSERT_TRUE(ToggleMacroRecording(editor()));
  EXPECT_TRUE(StatusShows(0, "MACRO-COMANDOS: Ligado"));
  EXPECT_EQ(State(), MacroState::Recording);
  EXPECT_EQ(Key(), KeyForCharacter('a')) << "the key that answered the message is not recorded";
  EXPECT_EQ(Key(), KeyForCharacter('b'));
  EXPECT_EQ(Key(), KeyForCharacter('c')) << "Alt+F7 is recorded, not delivered";
  // The result tells whether a recording is now running: true when the call starts one, false when
  // it stops one. This call also reads the file name and saves.
  EXPECT_FALSE(ToggleMacroRecording(editor()));
  EXPECT_EQ(ReadFile("REC.MAC"), MacroFile({KeyForCharacter('a'), KeyForCharacter('b'), keys::AltF7,
                                            KeyForCharacter('c')}));
  EXPECT_EQ(State(), MacroState::Off);
  EXPECT_TRUE(BufferGivenBack());
}

TEST_F(MacroTest, TenThousandKeysStopTheRecordingByThemselves) {
  std::string script = "Enter ";
  // At two bytes a key, 10,000 keys make 20,000 bytes, the largest macro allowed.
  for (int i = 0; i < 10000; ++i) script += "x ";
  script += "\"BIG\" Enter";
  Start(script);
  ASSERT_TRUE(ToggleMacroRecording(editor()));
  const std::uint32_t bells = machine().BellCount();
  // After 9,999 keys the recording holds 19,998 bytes, which leaves room for one more word, so it
  // must still be on.
  for (int i = 0; i < 9999; ++i) ASSERT_EQ(Key(), KeyForCharacter('x'));
  EXPECT_EQ(State(), MacroState::Recording);
  // This single read records the key, rings the bell, takes "BIG" and Enter for the save prompt
  // and only then returns the x.
  EXPECT_EQ(Key(), KeyForCharacter('x')) << "the 10,000th key still acts";
  EXPECT_EQ(State(), MacroState::Off);
  EXPECT_EQ(machine().BellCount(), bells + 1);
  EXPECT_EQ(ReadFile("BIG.MAC").size(), 20000u);
  EXPECT_TRUE(BufferGivenBack());
}

TEST_F(MacroTest, EscAtTheSavePromptDiscardsTheRecording) {
  Start("Enter  a  Esc");
  ASSERT_TRUE(ToggleMacroRecording(editor()));
  Key();
  ToggleMacroRecording(editor());
  EXPECT_TRUE(std::filesystem::is_empty(root()));
  EXPECT_TRUE(BufferGivenBack());
}

TEST_F(MacroTest, APlaybackDeliversTheFileAndPausesAtTheMarker) {
  WriteFile("P.MAC", MacroFile({KeyForCharacter('a'), keys::AltF7, KeyForCharacter('b')}));
  Start("Esc \"P\" Enter  Enter  z");
  ASSERT_TRUE(PlayMacroFile(editor(), Playback::Shown));
  EXPECT_EQ(State(), MacroState::Playing);
  EXPECT_EQ(Key(), KeyForCharacter('a'));
  const std::uint32_t bells = machine().BellCount();
  // The marker is not delivered as a key. This read meets it, rings the bell, takes Enter from the
  // keyboard and goes on to the b in the file.
  EXPECT_EQ(Key(), KeyForCharacter('b')) << "after the pause's Enter";
  EXPECT_EQ(machine().BellCount(), bells + 1);
  EXPECT_TRUE(StatusShows(0, std::string(40, ' '))) << "the pause message is cleared away";
  EXPECT_EQ(Key(), KeyForCharacter('z')) << "from the keyboard once the file ends";
  EXPECT_EQ(State(), MacroState::Off);
  EXPECT_TRUE(BufferGivenBack());
}

TEST_F(MacroTest, AnOddLengthFilePlaysItsLastByteAsACharacter) {
  std::vector<std::uint8_t> odd = MacroFile({KeyForCharacter('a')});
  // The lone byte gets scan code 0 from the buffer, so the key read back is MakeKey(0, 'b') and
  // not the KeyForCharacter('b') a keyboard would give.
  odd.push_back('b');
  WriteFile("ODD.MAC", odd);
  Start("Esc \"ODD\" Enter  z");
  ASSERT_TRUE(PlayMacroFile(editor(), Playback::Shown));
  EXPECT_EQ(Key(), KeyForCharacter('a'));
  EXPECT_EQ(Key(), platform::MakeKey(0, 'b'));
  EXPECT_EQ(Key(), KeyForCharacter('z'));
}

TEST_F(MacroTest, AFileLongerThanTheLimitIsRefused) {
  // One word over the limit: 20,002 bytes. The last Enter in the script answers the error message.
  WriteFile("HUGE.MAC", std::vector<std::uint8_t>(MacroLimitBytes + 2, 'a'));
  Start("Esc \"HUGE\" Enter  Enter");
  EXPECT_FALSE(PlayMacroFile(editor(), Playback::Shown));
  EXPECT_TRUE(StatusShows(0, "Macro maior que 20000 bytes.  Tecle [ENTER]."));
  EXPECT_EQ(State(), MacroState::Off);
  EXPECT_TRUE(BufferGivenBack());
}

TEST_F(MacroTest, AMissingFileOrEscPlaysNothing) {
  // The first call takes Esc, the name and Enter, then another Enter for the message. The second
  // call gets Esc twice: one Esc does not leave the read prompt, two do.
  Start("Esc \"NONE\" Enter  Enter  Esc Esc");
  EXPECT_FALSE(PlayMacroFile(editor(), Playback::Shown));
  EXPECT_TRUE(StatusShows(0, "Erro na abertura do arquivo.   Tecle [ENTER]."));
  EXPECT_TRUE(BufferGivenBack());
  EXPECT_FALSE(PlayMacroFile(editor(), Playback::Silent));
  EXPECT_FALSE(editor().key_reader.macro.silent_request) << "the next Alt+F6 is not silent";
  EXPECT_TRUE(BufferGivenBack());
}

TEST_F(MacroTest, EscTypedDuringAPlaybackStopsIt) {
  WriteFile("P.MAC", MacroFile({KeyForCharacter('a'), KeyForCharacter('b')}));
  Start("Esc \"P\" Enter  z");
  ASSERT_TRUE(PlayMacroFile(editor(), Playback::Shown));
  EXPECT_EQ(Key(), KeyForCharacter('a'));
  // Typed straight into the keyboard, because the key must already be waiting when the playback
  // reads its next word. The b is never delivered, and the same read goes on to the script's z.
  machine().keyboard().KeyTyped(keys::Esc);
  EXPECT_EQ(Key(), KeyForCharacter('z'));
  EXPECT_TRUE(BufferGivenBack());
}

TEST_F(MacroTest, OtherKeysTypedDuringAPlaybackAreThrownAway) {
  WriteFile("P.MAC", MacroFile({KeyForCharacter('a'), KeyForCharacter('b')}));
  Start("Esc \"P\" Enter  z");
  ASSERT_TRUE(PlayMacroFile(editor(), Playback::Shown));
  // The q waits before the first read, yet it appears neither among the macro's keys nor after
  // them: z follows b.
  machine().keyboard().KeyTyped(KeyForCharacter('q'));
  EXPECT_EQ(Key(), KeyForCharacter('a'));
  EXPECT_EQ(Key(), KeyForCharacter('b'));
  EXPECT_EQ(Key(), KeyForCharacter('z'));
}

TEST_F(MacroTest, TheEndOfASilentPlaybackRestarts) {
  WriteFile("S.MAC", MacroFile({KeyForCharacter('a')}));
  Start("Esc \"S\" Enter");
  ASSERT_TRUE(PlayMacroFile(editor(), Playback::Silent));
  EXPECT_EQ(State(), MacroState::SilentPlaying);
  EXPECT_EQ(Key(), KeyForCharacter('a'));
  // The read that finds no more keys throws instead of turning to the keyboard. The state is reset
  // and the buffer released by the time the exception arrives here.
  EXPECT_THROW(Key(), Restart);
  EXPECT_EQ(State(), MacroState::Off);
  EXPECT_FALSE(editor().key_reader.macro.silent_request);
  EXPECT_TRUE(BufferGivenBack());
}

TEST_F(MacroTest, APromptInsideAMacroChainsToTheNamedFile) {
  // A holds nothing but the answers to a read prompt: Esc, the name B and Enter. The second
  // PlayMacroFile takes them from A, and B's contents then replace A's as the source of keys.
  WriteFile("A.MAC", MacroFile({keys::Esc, KeyForCharacter('B'), keys::Enter}));
  WriteFile("B.MAC", MacroFile({KeyForCharacter('z')}));
  Start("Esc \"A\" Enter");
  ASSERT_TRUE(PlayMacroFile(editor(), Playback::Shown));
  // The main loop runs the read prompt for the Alt+F6 that A would hold; its name comes from A.
  ASSERT_TRUE(PlayMacroFile(editor(), Playback::Shown));
  EXPECT_EQ(Key(), KeyForCharacter('z'));
  EXPECT_EQ(editor().key_reader.macro.name[0], 'B');
}

TEST_F(MacroTest, AnUnreadableFileNamedInsideAMacroEndsThePlayback) {
  WriteFile("A.MAC",
            MacroFile({keys::Esc, KeyForCharacter('N'), keys::Enter, KeyForCharacter('q')}));
  Start("Esc \"A\" Enter  Enter  z");
  ASSERT_TRUE(PlayMacroFile(editor(), Playback::Shown));
  // The name N comes from A, but no such file exists. The playback ends there, so the q still left
  // in A is dropped and the message is answered by the script's Enter.
  EXPECT_FALSE(PlayMacroFile(editor(), Playback::Shown));
  EXPECT_TRUE(StatusShows(0, "Erro na abertura do arquivo.   Tecle [ENTER]."));
  EXPECT_EQ(State(), MacroState::Off);
  EXPECT_TRUE(BufferGivenBack());
  EXPECT_EQ(Key(), KeyForCharacter('z')) << "the message's key and the rest from the keyboard";
}

TEST_F(MacroTest, AnUnreadableFileNamedInsideASilentMacroRestarts) {
  WriteFile("A.MAC",
            MacroFile({keys::Esc, KeyForCharacter('N'), keys::Enter, KeyForCharacter('q')}));
  Start("Esc \"A\" Enter");
  ASSERT_TRUE(PlayMacroFile(editor(), Playback::Silent));
  // Asking for a shown playback does not matter here: the running one is silent, so the failure
  // throws Restart instead of returning false.
  EXPECT_THROW(PlayMacroFile(editor(), Playback::Shown), Restart);
  EXPECT_EQ(State(), MacroState::Off);
  EXPECT_TRUE(BufferGivenBack());
}

TEST_F(MacroTest, ReadingAMacroWhileRecordingEndsTheRecording) {
  // Enter answers the start message and a is recorded. Esc, X and Enter go to the read prompt, and
  // "REC" with Enter to the save prompt that follows when the recording ends. The save prompt's
  // own keys are not in the file, which holds four keys.
  Start("Enter  a  Esc \"X\" Enter  \"REC\" Enter");
  ASSERT_TRUE(ToggleMacroRecording(editor()));
  Key();
  EXPECT_FALSE(PlayMacroFile(editor(), Playback::Shown));
  EXPECT_EQ(State(), MacroState::Off);
  // The read prompt's keys were recorded with the rest.
  EXPECT_EQ(ReadFile("REC.MAC"),
            MacroFile({KeyForCharacter('a'), keys::Esc, KeyForCharacter('X'), keys::Enter}));
  EXPECT_TRUE(BufferGivenBack());
}

TEST_F(MacroTest, FlushModeDropsKeysTypedBeforeTheRead) {
  Start("z");
  machine().keyboard().KeyTyped(KeyForCharacter('q'));
  // The waiting q is dropped and z is read from the script. In flush mode the key comes back with
  // scan code 0. The normal read below keeps the F2 typed before it.
  EXPECT_EQ(ReadKey(editor(), KeyMode::Flush), platform::MakeKey(0, 'z'));
  machine().keyboard().KeyTyped(keys::F2);
  EXPECT_EQ(ReadKey(editor(), KeyMode::Normal), keys::F2);
}

}  // namespace
}  // namespace editor::ui
