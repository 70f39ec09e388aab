#include "platform/machine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp437_font.h"
#include "platform/display_backend.h"
#include "platform/dos_console.h"
#include "platform/keyboard.h"
#include "platform/memory_map.h"
#include "platform/mouse_driver.h"
#include "platform/printer.h"
#include "platform/program_segment.h"
#include "platform/program_start.h"
#include "platform/video_bios.h"
#include "tests/fixtures/full_file.h"
#include "tests/fixtures/standard_output.h"
#include "tests/fixtures/temp_folder.h"

namespace platform {
namespace {

namespace mm = memory_map;
using namespace std::string_literals;

// Builds a script of plain key steps. A bare character such as 'a' also works as a key word, with
// scan code 0.
std::vector<ScriptStep> Keys(std::initializer_list<KeyWord> keys) {
  std::vector<ScriptStep> steps;
  for (KeyWord key : keys) steps.push_back({ScriptStep::Kind::Key, key});
  return steps;
}

std::vector<std::uint8_t> Tail(const std::string& text) { return psp::TailFromWords({text}); }

// Runs the test child with a command tail; its standard output goes to a file we read back.
struct ChildRun {
  // Holds both the start error and the exit code; the code says something only when the error is
  // None.
  ExecResult result;
  std::string output;
};

// A program owns all free memory until it gives some back, as under DOS.
void GiveBackMemory(Machine& machine) { machine.arena().Resize(machine.psp_segment(), 0x100); }

ChildRun RunChild(Machine& machine, const std::string& commands) {
  GiveBackMemory(machine);
  const test_fixtures::TempFolder folder("machine_test_child");
  ExecResult result;
  const std::string output = test_fixtures::StandardOutputOf(
      folder, [&] { result = LoadAndExecute(machine, MIK_TEST_CHILD, Tail(commands)); });
  return {result, output};
}

TEST(Machine, StartedProgramSharesTheMemoryBothWays) {
  auto machine = Machine::ForTest();
  machine->memory().Write8(0x12345, 77);
  // The child reads decimal addresses: 74565 is 0x12345, written by this test, and 74566 is
  // 0x12346, read back below.
  ChildRun run = RunChild(*machine, "peek 74565 poke 74566 99 exit 3");
  EXPECT_EQ(run.result.error, DosError::None);
  EXPECT_EQ(run.result.exit_code, 3);
  EXPECT_EQ(run.output, "77\n");
  EXPECT_EQ(machine->memory().Read8(0x12346), 99);
}

TEST(Machine, StartedProgramGetsItsCommandTailAndItsMemoryIsFreedAfterwards) {
  auto machine = Machine::ForTest();
  // RunChild does this again with the same size. Doing it first lets the free memory be measured
  // as it is when the child starts.
  GiveBackMemory(*machine);
  std::uint16_t free_before = machine->arena().LargestFree();
  ChildRun run = RunChild(*machine, "tail");
  EXPECT_EQ(run.output, "[ tail]\n");  // DOS puts a blank before the words
  EXPECT_EQ(machine->arena().LargestFree(), free_before);
}

TEST(Machine, StartedProgramTakesTheNextKeysOfTheScript) {
  // Parent and child draw on one script: the parent takes F2, the child Enter, the parent Esc. A
  // fourth read finds nothing and ends the program by throwing ProgramExit.
  auto machine = Machine::ForTest(Keys({keys::F2, keys::Enter, keys::Esc}));
  EXPECT_EQ(machine->keyboard().BiosReadKey(), keys::F2);
  ChildRun run = RunChild(*machine, "key");
  EXPECT_EQ(run.output, "1C0D\n");
  EXPECT_EQ(machine->keyboard().BiosReadKey(), keys::Esc);
  EXPECT_THROW(machine->keyboard().BiosReadKey(), ProgramExit);
}

TEST(Machine, ProgramStartedThroughAHostShellFindsMemoryAndTheSameMachine) {
  auto machine = Machine::ForTest();
  GiveBackMemory(*machine);
  const test_fixtures::TempFolder folder("machine_test_shell");
  const std::string script = folder.Path("shell.sh").string();
  {
    std::ofstream out(script);
    out << "#!/bin/sh\nexec " << MIK_TEST_CHILD << " poke 74567 42 exit 7\n";
  }
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  std::uint16_t free_before = machine->arena().LargestFree();
  ExecResult result = LoadAndExecute(*machine, script, Tail(""));
  EXPECT_EQ(result.error, DosError::None);
  EXPECT_EQ(result.exit_code, 7);
  EXPECT_EQ(machine->memory().Read8(0x12347), 42);
  EXPECT_EQ(machine->arena().LargestFree(), free_before);
}

// A console program (the capture utility) whose child drew in graphics and then set a text
// mode again as it ended keeps printing to the terminal; one left in graphics shows a screen.
TEST(Machine, ConsoleComesBackWhenTheStartedProgramEndsInATextMode) {
  struct Case {
    const char* commands;
    bool console_after;
  };
  // Only the mode in force at the end counts: graphics followed by text mode 3 returns to the
  // console, graphics left on does not, and a child that sets no mode changes nothing.
  for (Case c :
       {Case{"mode 6 mode 3 exit 0", true}, Case{"mode 6 exit 0", false}, Case{"exit 0", true}}) {
    auto machine = Machine::ForTest();
    ASSERT_TRUE(machine->InConsole());
    RunChild(*machine, c.commands);
    EXPECT_EQ(machine->InConsole(), c.console_after) << c.commands;
  }
  auto machine = Machine::ForTest();
  // Here the parent itself set the graphics mode before starting the child, so the child's text
  // mode must not bring the console back.
  machine->video().SetMode(6);
  RunChild(*machine, "mode 3 exit 0");
  EXPECT_FALSE(machine->InConsole()) << "a program showing a screen keeps it";
}

TEST(Machine, MissingProgramIsFileNotFound) {
  auto machine = Machine::ForTest();
  EXPECT_EQ(LoadAndExecute(*machine, "NOSUCH.EXE", Tail("")).error, DosError::FileNotFound);
}

TEST(Machine, TooLittleMemoryRefusesToStartAProgram) {
  MachineSettings settings;
  // RunChild is not used in this test, because it would give memory back before the start.
  settings.memory_kb = 64;
  auto machine = Machine::ForTest({}, settings);
  // The test program's own block took all there was, as a DOS program's does.
  EXPECT_EQ(LoadAndExecute(*machine, MIK_TEST_CHILD, Tail("")).error, DosError::InsufficientMemory);
}

TEST(VideoBios, CharacterInModeSixLandsInBothBanks) {
  auto machine = Machine::ForTest();
  VideoBios& video = machine->video();
  video.SetMode(6);
  video.SetCursor(24, 3);
  // The last argument is a repeat count, so the letter fills columns 3 and 4 and column 5 must
  // stay empty.
  video.WriteCharacter('A', 1, 2);
  auto glyph = Cp437Glyph('A');
  for (int line = 0; line < 8; ++line) {
    int y = 24 * 8 + line;
    std::uint32_t row = mm::VideoMemory + (y & 1) * 0x2000u + (y >> 1) * 80u;
    EXPECT_EQ(machine->memory().Read8(row + 3), glyph[line]) << line;
    EXPECT_EQ(machine->memory().Read8(row + 4), glyph[line]) << line;
    EXPECT_EQ(machine->memory().Read8(row + 5), 0) << line;
  }
  EXPECT_EQ(video.CursorColumn(), 3);  // writing a character leaves the cursor
  // The high bit of the colour asks for XOR. Drawing the same glyph over itself clears it, but
  // only in column 3, as the count is 1.
  video.WriteCharacter('A', 0x81, 1);  // XOR removes it again
  for (int line = 0; line < 8; ++line) {
    int y = 24 * 8 + line;
    EXPECT_EQ(machine->memory().Read8(mm::VideoMemory + (y & 1) * 0x2000u + (y >> 1) * 80u + 3), 0);
  }
}

TEST(VideoBios, TeletypeInTextModeWritesCellsAndScrolls) {
  auto machine = Machine::ForTest();
  VideoBios& video = machine->video();
  video.SetMode(3);
  video.SetCursor(24, 78);
  video.Teletype('x', 7);
  video.Teletype('y', 7);  // the last column: the cursor wraps and the screen scrolls
  EXPECT_EQ(video.CursorRow(), 24);
  EXPECT_EQ(video.CursorColumn(), 0);
  // Both letters were written on row 24 and are found on row 23 after the scroll. A cell takes two
  // bytes with the character first, hence the factor 2.
  EXPECT_EQ(machine->memory().Read8(mm::VideoMemory + (23 * 80 + 78) * 2), 'x');
  EXPECT_EQ(machine->memory().Read8(mm::VideoMemory + (23 * 80 + 79) * 2), 'y');
  EXPECT_EQ(machine->memory().Read8(mm::VideoMemory + (24 * 80 + 78) * 2), ' ');
}

TEST(DosConsole, PrintStringStopsAtDollarAndCountsBells) {
  auto machine = Machine::ForTest();
  machine->video().SetMode(3);
  machine->video().SetCursor(0, 0);
  // The bell is counted and takes no cell, so the cell after K stays blank; nothing after the
  // dollar sign is printed.
  machine->console().PrintString("OK\a$not this");
  EXPECT_EQ(machine->memory().Read8(mm::VideoMemory), 'O');
  EXPECT_EQ(machine->memory().Read8(mm::VideoMemory + 2), 'K');
  EXPECT_EQ(machine->memory().Read8(mm::VideoMemory + 4), ' ');
  EXPECT_EQ(machine->BellCount(), 1u);
}

TEST(DosConsole, CtrlCSeenByAConsoleCallRunsTheHandler) {
  struct Restart {};
  auto machine = Machine::ForTest(Keys({keys::CtrlC, 'a'}));
  machine->video().SetMode(6);
  // The handler throws, so control leaves the console call instead of returning into it.
  machine->console().SetCtrlCHandler([] { throw Restart{}; });
  // There are now two Ctrl+C keys: this typed one, met by PrintString, and the scripted one, met
  // by the next read. Each is used up when the handler runs, otherwise the last read would not
  // reach 'a'.
  machine->keyboard().KeyTyped(keys::CtrlC);
  EXPECT_THROW(machine->console().PrintString("x$"), Restart);
  EXPECT_THROW(machine->console().FlushAndReadCharNoEcho(), Restart);  // from the script
  EXPECT_EQ(machine->console().ReadCharNoEcho(), 'a');
}

// A script's Close reaches the program as the window's close button does: its handler runs at
// the key wait, or without one the program ends.
TEST(Keyboard, AScriptCloseRunsTheCloseHandlerAtTheKeyWait) {
  struct Leave {};
  auto machine =
      Machine::ForTest({{ScriptStep::Kind::Close, 0}, {ScriptStep::Kind::Key, keys::Esc}});
  // The handler leaves by an exception, which shows that it runs inside the waiting read.
  machine->keyboard().SetCloseHandler([] { throw Leave{}; });
  EXPECT_THROW(machine->keyboard().BiosReadKey(), Leave);
  EXPECT_EQ(machine->keyboard().BiosReadKey(), keys::Esc) << "the request is answered once";
}

TEST(DosConsole, ExtendedKeysComeAsZeroThenScanCode) {
  auto machine = Machine::ForTest(Keys({keys::F2, keys::Enter}));
  // F2 is 0x3C00. Its character byte is 0, so one key takes two calls: first 0, then the scan code
  // 0x3C. Enter has a character and takes one call.
  EXPECT_EQ(machine->console().ReadCharNoEcho(), 0);
  EXPECT_EQ(machine->console().ReadCharNoEcho(), 0x3C);
  EXPECT_EQ(machine->console().ReadCharNoEcho(), 0x0D);
}

TEST(Keyboard, FlushDropsTypedKeysButNotScriptKeys) {
  auto machine = Machine::ForTest(Keys({keys::Esc}));
  machine->keyboard().KeyTyped(keys::Up);
  machine->keyboard().KeyTyped(keys::Down);
  // Looking at the waiting key does not remove it; Up is still in the buffer when the flush comes.
  EXPECT_EQ(machine->keyboard().BiosKeyWaiting(), keys::Up);
  machine->keyboard().FlushTypeAhead();
  // Esc is still in the script but does not count as waiting, because a script key is typed only
  // when the program waits for one.
  EXPECT_EQ(machine->keyboard().BiosKeyWaiting(), std::nullopt);
  EXPECT_EQ(machine->keyboard().BiosReadKey(), keys::Esc);
}

TEST(Keyboard, AKeyTypedAheadWaitsOnceTheKeyBeforeItIsRead) {
  using K = ScriptStep::Kind;
  // Plain and typed-ahead steps are mixed on purpose: Esc and Up follow Enter, and Down follows
  // F2. Reading Enter makes Esc visible, reading Esc makes Up visible, and reading F2 makes Down
  // visible.
  auto machine = Machine::ForTest(
      {{K::Key, keys::Enter}, {K::KeyAhead, keys::Esc}, {K::KeyAhead, keys::Up}, {K::Key, keys::F2},
       {K::KeyAhead, keys::Down}, {K::Key, keys::F3}});
  Keyboard& keyboard = machine->keyboard();
  // Script keys are typed only when the program waits; one typed ahead lands as the key before
  // it is taken, and the next one typed ahead as that one is taken.
  EXPECT_EQ(keyboard.BiosKeyWaiting(), std::nullopt);
  EXPECT_EQ(keyboard.BiosReadKey(), keys::Enter);
  EXPECT_EQ(keyboard.BiosKeyWaiting(), keys::Esc);
  EXPECT_EQ(keyboard.BiosReadKey(), keys::Esc);
  EXPECT_EQ(keyboard.BiosKeyWaiting(), keys::Up);
  // A flush throws it away; the next key is typed when asked for.
  keyboard.FlushTypeAhead();
  EXPECT_EQ(keyboard.BiosKeyWaiting(), std::nullopt);
  EXPECT_EQ(keyboard.BiosReadKey(), keys::F2);
  EXPECT_EQ(keyboard.BiosKeyWaiting(), keys::Down);
  EXPECT_EQ(keyboard.BiosReadKey(), keys::Down);
  EXPECT_EQ(keyboard.BiosReadKey(), keys::F3);
}

// What a display is given to show, in order, into a log it shares with the idle hook.
class RecordingDisplay final : public DisplayBackend {
 public:
  explicit RecordingDisplay(std::vector<std::string>& log) : log_(log) {}
  void Present(const ScreenState& screen) override {
    if (shown_ == screen) return;
    shown_ = screen;
    log_.push_back("frame " + std::to_string(screen.video[0]));
  }
  void WaitForInput(InputSink&, int) override {}
  void Bell() override {}
  void HidePointer(bool) override {}
  void WarpPointer(int, int) override {}
  void SetTitle(std::string_view title) override { log_.push_back("title " + std::string(title)); }

 private:
  std::vector<std::string>& log_;
  ScreenState shown_;
};

// The window gets a title only when it changes; a window opened later starts with the last one.
TEST(Machine, TheWindowTitleGoesToTheWindowWhenItChanges) {
  auto machine = Machine::ForTest();
  EXPECT_EQ(machine->window_title(), "MIK2D");
  machine->SetWindowTitle("antes - MIK2D");
  std::vector<std::string> log;
  machine->ShowOn(std::make_unique<RecordingDisplay>(log));
  for (const char* title : {"PLANTA.PNL - MIK2D", "PLANTA.PNL - MIK2D", "*PLANTA.PNL - MIK2D"}) {
    machine->SetWindowTitle(title);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"title PLANTA.PNL - MIK2D", "title *PLANTA.PNL - MIK2D"}));
  EXPECT_EQ(machine->window_title(), "*PLANTA.PNL - MIK2D");
}

TEST(Keyboard, TheIdleHookRunsOnceWhatChangedIsShown) {
  auto machine = Machine::ForTest(Keys({keys::Enter, keys::Esc}));
  std::vector<std::string> log;
  machine->ShowOn(std::make_unique<RecordingDisplay>(log));
  machine->video().SetMode(6);
  machine->keyboard().SetIdleHook([&log] {
    log.push_back("idle");
    return -1;
  });
  log.clear();
  for (std::uint8_t byte : {0x11, 0x22}) {
    machine->memory().Bytes()[mm::VideoMemory] = byte;
    machine->keyboard().BiosReadKey();
  }
  EXPECT_EQ(log, (std::vector<std::string>{"frame 17", "idle", "frame 34", "idle"}));
}

TEST(Keyboard, FullBufferDropsTheKeyWithABeep) {
  auto machine = Machine::ForTest();
  // Types a to p, sixteen keys. The last one, p, finds the buffer full and is lost, while the
  // first fifteen keep their order.
  for (int i = 0; i < 16; ++i) machine->keyboard().KeyTyped(KeyForCharacter('a' + i));
  EXPECT_EQ(machine->BellCount(), 1u);  // 15 keys fit
  for (int i = 0; i < 15; ++i) EXPECT_EQ(KeyChar(machine->keyboard().BiosReadKey()), 'a' + i);
}

TEST(MouseDriver, ScriptedMovesAndClicksReachThePositionAndThePressCounts) {
  // The fields are kind, key word, x, y and button; the clicks are two with button 0 and one with
  // button 2.
  std::vector<ScriptStep> steps{{ScriptStep::Kind::MouseMove, 0, 600, 150, 0},
                                {ScriptStep::Kind::MouseClick, 0, 0, 0, 0},
                                {ScriptStep::Kind::MouseClick, 0, 0, 0, 0},
                                {ScriptStep::Kind::MouseClick, 0, 0, 0, 2},
                                {ScriptStep::Kind::Key, keys::Esc}};
  auto machine = Machine::ForTest(steps);
  MouseDriver& mouse = machine->mouse();
  ASSERT_TRUE(mouse.Reset());
  // Reset puts the pointer in the middle of the 640 by 200 screen.
  EXPECT_EQ(mouse.Position().x, 320);
  EXPECT_EQ(mouse.Position().y, 100);
  // One wait carries out one step of the script: this one the move, the three in the loop below
  // the clicks.
  mouse.WaitForActivity();
  EXPECT_EQ(mouse.Position().x, 600);
  EXPECT_EQ(mouse.Position().y, 150);
  for (int step = 0; step < 3; ++step) mouse.WaitForActivity();
  EXPECT_EQ(mouse.TakePresses(0), 2);
  EXPECT_EQ(mouse.TakePresses(0), 0);  // each press is counted once
  EXPECT_EQ(mouse.TakePresses(1), 0);
  EXPECT_EQ(mouse.TakePresses(2), 1);
  // A scripted click is a press and a release, so no button is still held down.
  EXPECT_EQ(mouse.Position().buttons, 0);
  mouse.SetPosition(700, -5);  // held on the screen
  EXPECT_EQ(mouse.Position().x, 639);
  EXPECT_EQ(mouse.Position().y, 0);
  mouse.WaitForActivity();  // the key arrives; the mouse waits no longer
  EXPECT_EQ(machine->keyboard().BiosReadKey(), keys::Esc);
}

TEST(MouseDriver, MachineWithoutAMouseSaysSoAtReset) {
  MachineSettings settings;
  settings.mouse = false;
  auto machine = Machine::ForTest({}, settings);
  EXPECT_FALSE(machine->mouse().Reset());
}

TEST(Printer, DeviceReceivesEveryByteInOrder) {
  const test_fixtures::TempFolder folder("machine_test_printer");
  const std::string file_path = folder.Path("printer_file.prn").string();
  const std::string piped_path = folder.Path("printer_pipe.prn").string();
  std::string expected;
  for (int i = 0; i < 10000; ++i) expected += static_cast<char>((i * 7) & 0xFF);
  for (const std::string& device : {file_path, "|cat > " + piped_path}) {
    Printer printer(device);
    for (char c : expected) ASSERT_TRUE(printer.OutputByte(static_cast<std::uint8_t>(c)));
    printer.Close();
  }
  for (const std::string& path : {file_path, piped_path}) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), expected) << path;
  }
}

TEST(Printer, AHandlerThatFlushesWhileAskedIsAskedOnceForEachFailure) {
  const test_fixtures::TempFolder folder("machine_test_printer");
  test_fixtures::MakeFullFile(folder.Path("full.prn"));
  const test_fixtures::FullFileLimit limit;
  Printer printer(folder.Path("full.prn").string());
  int calls = 0;
  printer.SetCriticalErrorHandler([&](CriticalKind, CriticalDevice) {
    ++calls;
    // The handler reads a key, and reading a key flushes the printer.
    EXPECT_TRUE(printer.Flush());
    return calls < 3 ? CriticalAnswer::Retry : CriticalAnswer::Fail;
  });
  ASSERT_TRUE(printer.OutputByte('P'));
  EXPECT_FALSE(printer.Flush());
  EXPECT_EQ(calls, 3) << "two retries, then the failure given up";
  EXPECT_TRUE(printer.Flush()) << "nothing is left to send";
}

TEST(Printer, FailingDeviceAsksTheHandlerAndRetries) {
  const test_fixtures::TempFolder folder("machine_test_printer");
  const std::string directory = folder.Path("no_such_dir_for_printer").string();
  Printer printer(directory + "/out.prn");
  int calls = 0;
  printer.SetCriticalErrorHandler([&](CriticalKind, CriticalDevice device) {
    EXPECT_EQ(device, CriticalDevice::Printer);
    if (++calls == 2) std::filesystem::create_directory(directory);  // the user fixes it
    return CriticalAnswer::Retry;
  });
  ASSERT_TRUE(printer.OutputByte('P'));
  EXPECT_TRUE(printer.Flush());
  EXPECT_EQ(calls, 2);
  printer.Close();
  EXPECT_EQ(std::filesystem::file_size(directory + "/out.prn"), 1u);
}

// A print command that stops reading ends the job, however fast it went: the rest of the
// stream is dropped, the critical-error handler (which would start the command again) is never
// asked, and Close tells why the command ended. More than a pipe holds is sent, so the write
// meets the closed end whatever the timing.
TEST(Printer, ACommandThatStopsReadingEndsTheJobAndCloseTellsWhy) {
  Printer printer("|exec <&-; sleep 0.2; echo 'parou de ler' >&2; exit 2");
  int calls = 0;
  printer.SetCriticalErrorHandler([&](CriticalKind, CriticalDevice) {
    ++calls;
    return CriticalAnswer::Retry;
  });
  bool refused = false;
  for (int i = 0; i < 1 << 20 && !refused; ++i) refused = !printer.OutputByte('P');
  EXPECT_TRUE(refused) << "the job went on without a reader";
  EXPECT_FALSE(printer.Flush());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(printer.Close(), "parou de ler");
  // The next job starts the command again, which ends the same way.
  printer.OutputByte('P');
  printer.Flush();
  EXPECT_EQ(printer.Close(), "parou de ler");
}

TEST(ProgramSegment, EnvironmentPutsPathAndComspecFirstInDosForm) {
  const std::map<std::string, std::string> folders = {{"/usr/bin", "Z:\\"},
                                                      {"/opt/mik", "C:\\OPT\\MIK"}};
  const psp::DosFolderNamer name_of = [&](const std::string& folder) -> std::optional<std::string> {
    auto found = folders.find(folder);
    if (found == folders.end()) return std::nullopt;
    return found->second;
  };
  auto block = psp::BuildEnvironment(
      {"HOME=/root", "PATH=/usr/bin:/missing:/opt/mik", "SHELL=/bin/bash", "MIK_PSP=12"},
      "MIK2D.EXE", name_of);
  std::string text(block.begin(), block.end());
  std::string expected =
      "PATH=Z:\\;C:\\OPT\\MIK\0COMSPEC=/bin/bash\0HOME=/root\0SHELL=/bin/bash\0\0"
      "\x01\0MIK2D.EXE\0"s;
  EXPECT_EQ(text, expected) << "a folder without a DOS name is left out";
}

}  // namespace
}  // namespace platform
