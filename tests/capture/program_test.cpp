// The real MIKCOP, started on a machine of the test with a key script: its messages, the
// captures it writes from its prompt and from a program under its shell, and the vector it
// leaves behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "capture/capture_file.h"
#include "capture/messages.h"
#include "platform/interrupts.h"
#include "platform/key_script.h"
#include "platform/machine.h"
#include "platform/memory_map.h"
#include "platform/program_start.h"
#include "tests/fixtures/dos_blocks.h"
#include "tests/fixtures/standard_output.h"
#include "tests/fixtures/temp_folder.h"

namespace capture {
namespace {

namespace fs = std::filesystem;
namespace mm = platform::memory_map;
using platform::SegOff;

std::string Text(std::string_view dos_string) {
  return std::string(dos_string.substr(0, dos_string.find('$')));
}

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Keeps every processor of the host busy while it lives, so that the programs of a test are
// preempted at any point of their waits.
class BusyProcessors {
 public:
  BusyProcessors() {
    const unsigned count = std::max(2u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < count; ++i) {
      const pid_t child = fork();
      if (child == 0) {
        volatile unsigned long spins = 0;
        while (true) spins = spins + 1;
      }
      if (child > 0) children_.push_back(child);
    }
  }
  ~BusyProcessors() {
    for (pid_t child : children_) kill(child, SIGKILL);
    for (pid_t child : children_) waitpid(child, nullptr, 0);
  }
  BusyProcessors(const BusyProcessors&) = delete;
  BusyProcessors& operator=(const BusyProcessors&) = delete;

 private:
  std::vector<pid_t> children_;
};

class MikcopProgramTest : public ::testing::Test {
 protected:
  // A vector of some other resident program, for MIKCOP to put back.
  static constexpr SegOff OtherHandler{0x1234, 0x0010};
  // The picture's first byte and a byte of the odd bank, as the program under the shell sees
  // them: linear addresses in video memory.
  static constexpr std::uint32_t FirstByte = mm::VideoMemory;
  static constexpr std::uint32_t OddBankByte = mm::VideoMemory + 0x2000 + 5;
  static constexpr std::uint16_t HoleParagraphs = 0x2000;  // 128 KiB

  void SetUp() override {
    const char* bin = std::getenv("MIK_BIN_DIR");
    ASSERT_NE(bin, nullptr);
    program = std::string(bin) + "/mikcop";
    fs::create_directories(directory / "a");
    fs::create_directories(directory / "b");
    setenv("MIK_DRIVE_A", (directory / "a").c_str(), 1);
    setenv("MIK_DRIVE_B", (directory / "b").c_str(), 1);
    setenv("MIK_PRINTER", (directory / "printer.prn").c_str(), 1);
    setenv("COMSPEC", "/bin/true", 1);
  }

  void TearDown() override {
    for (const char* name : {"MIK_DRIVE_A", "MIK_DRIVE_B", "MIK_PRINTER", "COMSPEC"}) {
      unsetenv(name);
    }
  }

  // A new machine typing `keys`, in video mode `mode`, its adapter memory filled with a pattern
  // in which neighbouring bytes differ, and the Print Screen vector at OtherHandler.
  void MakeMachine(const std::string& keys, std::uint8_t mode) {
    auto parsed = platform::ParseKeyScript(keys);
    ASSERT_TRUE(std::holds_alternative<std::vector<platform::ScriptStep>>(parsed));
    machine = platform::Machine::ForTest(std::get<std::vector<platform::ScriptStep>>(parsed));
    // The test's own program gives back the memory a started program needs. A host shell keeps
    // all the memory it is started with, so the programs run from it need a free block of their
    // own: a hole is left between the test's block and MIKCOP's.
    platform::DosArena& arena = machine->arena();
    const std::uint16_t psp = machine->psp_segment();
    ASSERT_EQ(arena.Resize(psp, 0x100).error, platform::DosError::None);
    const auto hole = arena.Allocate(HoleParagraphs, psp);
    ASSERT_EQ(hole.error, platform::DosError::None);
    ASSERT_EQ(arena.Allocate(1, psp).error, platform::DosError::None);
    ASSERT_EQ(arena.Free(hole.segment), platform::DosError::None);
    memory().Write8(mm::BiosVideoMode, mode);
    for (std::uint32_t i = 0; i < mm::VideoMemoryBytes; ++i) {
      memory().Write8(mm::VideoMemory + i, static_cast<std::uint8_t>((i * 13) ^ (i >> 9)));
    }
    platform::interrupt::SetVector(memory(), platform::interrupt::PrintScreen, OtherHandler);
  }

  // The shell MIKCOP starts: a host script running `commands`.
  void UseShell(const std::string& commands) {
    const fs::path shell = directory / "shell.sh";
    // The trailing exit keeps the shell from replacing itself with the last command.
    std::ofstream(shell) << "#!/bin/sh\n" << commands << "\nexit 0\n";
    fs::permissions(shell, fs::perms::owner_all);
    setenv("COMSPEC", shell.c_str(), 1);
  }

  // Runs MIKCOP with the command tail `text` and keeps what it and its shell printed.
  void Run(const std::string& text) {
    printed = test_fixtures::StandardOutputOf(folder, [&] {
      result = platform::LoadAndExecute(*machine, program, test_fixtures::CommandTail(text));
    });
    ASSERT_EQ(result.error, platform::DosError::None);
  }

  platform::RealMemory& memory() { return machine->memory(); }
  SegOff PrintScreenVector() {
    return platform::interrupt::GetVector(memory(), platform::interrupt::PrintScreen);
  }
  std::string VideoBytes() {
    auto video = memory().Span({mm::VideoSegment, 0}, CaptureFileBytes);
    return std::string(video.begin(), video.end());
  }
  std::vector<std::string> Files(const std::string& drive) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory / drive)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string program;
  test_fixtures::TempFolder folder{"mikcop"};
  const fs::path directory = folder.root();
  std::unique_ptr<platform::Machine> machine;
  platform::ExecResult result;
  std::string printed;
};

TEST_F(MikcopProgramTest, ABadCommandTailPrintsTheFormatAndInstallsNothing) {
  for (const std::string tail : {"", " ", " E", " A:", " AB", " 3"}) {
    SCOPED_TRACE("\"" + tail + "\"");
    MakeMachine("PrtSc F2", 6);
    Run(tail);
    EXPECT_EQ(printed,
              "\r\n==> Formato valido para MIKCOP:  d> MIKCOP u\r\n"
              "    Onde \"u\" especifica unidade destino.\r\n\r\n");
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(PrintScreenVector(), OtherHandler);
    EXPECT_TRUE(Files("a").empty());
  }
}

TEST_F(MikcopProgramTest, PrintScreenAtThePromptCapturesTheGraphicsScreen) {
  // A lower-case letter names its drive as the upper-case one does.
  for (const std::string tail : {" B", " b"}) {
    SCOPED_TRACE(tail);
    fs::remove_all(directory / "b");
    fs::create_directories(directory / "b");
    MakeMachine("PrtSc F2", 6);
    Run(tail);
    EXPECT_EQ(printed, Text(messages::Prompt));
    EXPECT_EQ(result.exit_code, 0);
    ASSERT_EQ(Files("b"), std::vector<std::string>{"MIKCOP_A.TEL"});
    const std::string written = FileText(directory / "b" / "MIKCOP_A.TEL");
    EXPECT_EQ(written.size(), 16512u);
    EXPECT_EQ(written, VideoBytes());
    EXPECT_TRUE(Files("a").empty());
  }
}

TEST_F(MikcopProgramTest, PrintScreenInATextModeWritesAndPrintsNothing) {
  MakeMachine("PrtSc PrtSc F2", 3);
  Run(" a");
  EXPECT_EQ(printed, Text(messages::Prompt));
  EXPECT_TRUE(Files("a").empty());
  // Nor does the BIOS's own routine print the text screen.
  EXPECT_FALSE(fs::exists(directory / "printer.prn"));
}

TEST_F(MikcopProgramTest, OtherKeysAreIgnoredAndF1StartsTheShellAgainAndAgain) {
  UseShell("echo shell ran");
  MakeMachine("x Enter Esc F1 F3 F1 F2", 6);
  Run(" A");
  const std::string prompt = Text(messages::Prompt);
  EXPECT_EQ(printed, prompt + "shell ran\n" + prompt + "shell ran\n" + prompt);
  EXPECT_EQ(result.exit_code, 0);
}

TEST_F(MikcopProgramTest, TheTwentySixthCaptureWritesMikcopAAgain) {
  // Twenty-five captures at the prompt, then one from a program run under the shell, after it
  // changed two bytes of the picture.
  std::string keys;
  for (int capture = 0; capture < 25; ++capture) keys += "PrtSc ";
  keys += "F1 PrtSc Enter F2";
  UseShell(std::string("\"") + MIK_TEST_CHILD + "\" poke " + std::to_string(FirstByte) +
           " 85 poke " + std::to_string(OddBankByte) + " 170 key");
  MakeMachine(keys, 6);
  const std::string before = VideoBytes();
  Run(" A");
  EXPECT_EQ(result.exit_code, 0);

  std::vector<std::string> expected;
  for (char letter = 'A'; letter <= 'Y'; ++letter) {
    expected.push_back(std::string("MIKCOP_") + letter + ".TEL");
  }
  EXPECT_EQ(Files("a"), expected);
  EXPECT_EQ(FileText(directory / "a" / "MIKCOP_Y.TEL"), before);
  const std::string again = FileText(directory / "a" / "MIKCOP_A.TEL");
  ASSERT_EQ(again.size(), 16512u);
  EXPECT_EQ(again, VideoBytes());
  EXPECT_EQ(static_cast<std::uint8_t>(again[0]), 85);
  EXPECT_EQ(static_cast<std::uint8_t>(again[0x2000 + 5]), 170);
  // The program under the shell read the Enter after its Print Screen.
  EXPECT_NE(printed.find("1C0D"), std::string::npos) << printed;
}

TEST_F(MikcopProgramTest, BackToBackPressesOnABusyMachineEachCaptureTheirOwnScreen) {
  // Programs under the shell change the picture's first byte before each of 50 presses, so
  // each capture shows which press wrote it: a press whose wake-up was lost would have its
  // capture missing, or written later from a changed picture, and every later capture would
  // take the wrong letter. The second 25 presses leave the last word in MIKCOP_A..Y.TEL.
  constexpr int Presses = 50;
  std::string keys = "F1 ";
  for (int press = 0; press < Presses; ++press) keys += "PrtSc Enter ";
  keys += "F2";
  // Five presses to a program (a command tail holds no more).
  std::string commands;
  for (int press = 0; press < Presses; ++press) {
    if (press % 5 == 0) commands += "\n\"" + std::string(MIK_TEST_CHILD) + "\"";
    commands += " poke " + std::to_string(FirstByte) + " " + std::to_string(press) + " key";
  }
  UseShell(commands);
  MakeMachine(keys, 6);
  {
    BusyProcessors busy;
    Run(" A");
  }
  EXPECT_EQ(result.exit_code, 0);
  for (int press = Presses - 25; press < Presses; ++press) {
    const std::string name = std::string("MIKCOP_") + static_cast<char>('A' + press % 25) + ".TEL";
    SCOPED_TRACE(name);
    const std::string capture = FileText(directory / "a" / name);
    ASSERT_EQ(capture.size(), CaptureFileBytes);
    EXPECT_EQ(static_cast<std::uint8_t>(capture[0]), press);
  }
}

TEST_F(MikcopProgramTest, ASecondCopyUnderTheShellFindsTheFirstAndChangesNothing) {
  UseShell("\"" + program + "\" a");
  MakeMachine("F1 PrtSc F2", 6);
  Run(" b");
  const std::string prompt = Text(messages::Prompt);
  EXPECT_EQ(printed, prompt +
                         "ERRO: MIKCOP ja instalado.\a\r\n"
                         "      Para retira-lo digite EXIT e tecle ENTER\r\n" +
                         prompt);
  // The first copy still captures, to its own drive.
  EXPECT_TRUE(Files("a").empty());
  EXPECT_EQ(Files("b"), std::vector<std::string>{"MIKCOP_A.TEL"});
  EXPECT_EQ(PrintScreenVector(), OtherHandler);
}

TEST_F(MikcopProgramTest, TheVectorPointsAtTheSignedStubUntilF2PutsThePreviousBack) {
  // The program under the shell looks at the vector MIKCOP set and the bytes it points at.
  std::string peeks = "\"" + std::string(MIK_TEST_CHILD) + "\"";
  for (std::uint32_t at = 0; at < 4; ++at) peeks += " peek " + std::to_string(0x14 + at);
  UseShell(peeks);
  MakeMachine("F1 F2", 6);
  Run(" A");
  EXPECT_EQ(PrintScreenVector(), OtherHandler);
  std::istringstream lines(printed.substr(Text(messages::Prompt).size()));
  unsigned bytes[4] = {};
  for (unsigned& byte : bytes) lines >> byte;
  const SegOff stub{static_cast<std::uint16_t>(bytes[2] | bytes[3] << 8),
                    static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8)};
  EXPECT_NE(stub, OtherHandler);
  // The signature follows the header the machine wrote at the stub.
  const std::uint32_t signature = stub.Linear() + platform::interrupt::StubHeaderBytes;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(memory().Bytes() + signature), 8),
            std::string("MIKCOP\0\0", 8));
}

TEST_F(MikcopProgramTest, EndingWithoutF2StillPutsThePreviousVectorBack) {
  MakeMachine("PrtSc", 6);
  Run(" A");
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(Files("a"), std::vector<std::string>{"MIKCOP_A.TEL"});
  EXPECT_EQ(PrintScreenVector(), OtherHandler);
}

}  // namespace
}  // namespace capture
