// SIGTERM, SIGHUP and SIGINT while the editor is busy in a loop that waits for no key (a batch
// print of a circular chain, a macro that plays itself again): it ends with 128 + the signal
// through the same handler that keeps the drawing when the signal finds it waiting for a key.
// (Both loops start from a cleared panel, so there is no changed drawing to keep here.)

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "fixtures/program_run.h"
#include "platform/key_script.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using editor::testing::TempDirectory;

// Starts mik2d headless in `dir` on `script` without waiting for it; its process id.
pid_t StartProgram(const TempDirectory& dir, std::string_view script) {
  dir.Write("keys.txt", script);
  const fs::path program = MIK2D_PROGRAM;
  const std::string command = "cd '" + dir.root().string() + "' && " +
                              testing::StateHomeSetting(dir.root() / "state") + "PATH='" +
                              program.parent_path().string() + ":/usr/bin:/bin' exec '" +
                              program.string() + "' --headless --keys keys.txt >output.txt 2>&1";
  const pid_t child = fork();
  if (child == 0) {
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return child;
}

// The exit status of `child` once it ended within `limit`; -1 (and the child killed) otherwise.
int ExitStatusWithin(pid_t child, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(20ms);
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return -1;
}

// The macro file of `keys`: each key word, low byte first.
std::string MacroFile(std::string_view keys) {
  auto parsed = platform::ParseKeyScript(keys);
  std::string file;
  for (const platform::ScriptStep& step : std::get<std::vector<platform::ScriptStep>>(parsed)) {
    file += static_cast<char>(step.key & 0xFF);
    file += static_cast<char>(step.key >> 8);
  }
  return file;
}

// The size of the printer stream so far; 0 before the printer has written.
std::uintmax_t PrintedBytes(const fs::path& stream) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(stream, error);
  return error ? 0 : size;
}

struct Case {
  const char* name;
  int signal_number;
  std::string_view script;
  bool prints;  // the loop writes the printer stream, which shows it has started
};

class TerminationProgramTest : public ::testing::TestWithParam<Case> {};

TEST_P(TerminationProgramTest, ABusyEditorKeepsItsDrawingAndEndsWithTheSignal) {
  const Case& c = GetParam();
  TempDirectory dir;
  // LOOP.MAC plays LOOP.MAC again, silently, for ever.
  dir.Write("LOOP.MAC", MacroFile("Alt+F8 Esc \"LOOP\" Enter"));
  const pid_t editor = StartProgram(dir, std::string("Enter\n") + std::string(c.script));
  ASSERT_GT(editor, 0);
  // Well into the loop: the script has been typed to its end and no key comes after it.
  const fs::path printed = dir.root() / "PRINTER.PRN";
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (c.prints && PrintedBytes(printed) < 100'000 &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(20ms);
  }
  if (c.prints) {
    ASSERT_GE(PrintedBytes(printed), 100'000u) << "the batch never printed";
  }
  std::this_thread::sleep_for(c.prints ? 100ms : 1500ms);
  ASSERT_EQ(kill(editor, c.signal_number), 0);
  EXPECT_EQ(ExitStatusWithin(editor, 60s), 128 + c.signal_number);
}

// PA names PB as its next panel and PB names PA: a batch from PA prints until Esc.
constexpr std::string_view CircularBatch =
    "F2 r Enter Right Right Down Down Enter Esc Esc\n"
    "F6 f Enter Enter Enter Enter \"pb\" Enter Esc\n"
    "F5 p g \"PA\" Enter\n"
    "F6 f Enter Enter Enter Enter \"pa\" Enter Esc\n"
    "F5 p g \"PB\" Enter\n"
    "F6 i l \"PA\" Enter Enter Enter Enter Enter Enter\n";

constexpr std::string_view LoopingMacro = "Alt+F8 Esc \"LOOP\" Enter\n";

INSTANTIATE_TEST_SUITE_P(
    Loops, TerminationProgramTest,
    ::testing::Values(Case{"BatchSIGTERM", SIGTERM, CircularBatch, true},
                      Case{"MacroSIGHUP", SIGHUP, LoopingMacro, false},
                      Case{"MacroSIGINT", SIGINT, LoopingMacro, false}),
    [](const ::testing::TestParamInfo<Case>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace editor
