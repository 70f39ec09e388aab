// The recovery copy of an editor in a real window (an X server of the test's own): the copy is
// written while the editor waits, and a termination signal, a kill or a window lost to another
// client leaves the drawing for the next start.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "fixtures/program_run.h"
#include "fixtures/x_display.h"
#include "platform/image_file.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using editor::testing::HoldsARecoveryCopy;
using editor::testing::InkOf;
using editor::testing::RunProgram;
using editor::testing::TempDirectory;
using namespace std::chrono_literals;

// Past the start-up picture, a line with the TELA line tool from (320, 96) to (380, 96), back
// to the main loop: as xdotool types it into the window, and as a key script types it.
constexpr std::string_view DrawingKeys =
    "Return F2 l Return Right Right Right Return Escape Escape";
constexpr std::string_view DrawingScript = "Enter F2 l Enter Right Right Right Enter Esc Esc\n";
// A second line, down from (380, 96), typed just before the editor is ended while the line tool
// waits for the next figure: too soon after the first copy for the copy kept while waiting, so
// only the ending's own copy holds it.
constexpr std::string_view SecondLineKeys = "F2 l Return Down Down Return";
constexpr std::string_view SecondLineScript = "F2 l Enter Down Down Enter Esc Esc\n";

struct Ending {
  const char* name;
  int signal_number;  // 0: another client closes the window
};

class RecoveryWindowTest : public ::testing::TestWithParam<Ending> {
 protected:
  fs::path State() const { return dir_.root() / "state"; }

  bool CopyExists() const { return HoldsARecoveryCopy(State()); }

  bool CopyComes(std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!CopyExists() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(50ms);
    }
    return CopyExists();
  }

  TempDirectory dir_;
};

TEST_P(RecoveryWindowTest, TheDrawingOutlivesTheEditor) {
  if (!testing::XToolsInstalled()) GTEST_SKIP() << "Xvfb, xdotool and xwd are needed";
  const Ending ending = GetParam();
  testing::XServer server(1280, 1024);
  ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
  const fs::path program = MIK2D_PROGRAM;
  testing::BackgroundProgram editor(
      dir_.root(), program, testing::WindowEditorEnvironment(server.display(), State(), program));
  const std::string window = testing::FindWindow(server.display(), "MIK2D");
  ASSERT_FALSE(window.empty()) << "no window";
  // Each key once the editor has done the one before: Linha reads its keys with the type-ahead
  // flushed. The ending comes once the editor has drawn the last line.
  ASSERT_EQ(testing::PressKeysInTurn(server.display(), window, std::string(DrawingKeys)), "");
  // While the editor waits, its copy is written within about a second.
  ASSERT_TRUE(CopyComes(testing::Patience)) << "no copy while the editor waits";
  // A kill leaves only what was written while waiting.
  const bool killed = ending.signal_number == SIGKILL;
  if (!killed) {
    ASSERT_EQ(testing::PressKeysInTurn(server.display(), window, std::string(SecondLineKeys)), "");
  }

  if (ending.signal_number != 0) {
    editor.Signal(ending.signal_number);
  } else {
    testing::CommandOutput(server.display(), "xdotool windowclose " + window);
  }
  const std::optional<int> status = editor.WaitForEnd(testing::Patience);
  ASSERT_TRUE(status.has_value()) << ending.name << " did not end the editor";
  if (ending.signal_number == SIGTERM || ending.signal_number == SIGHUP) {
    ASSERT_TRUE(WIFEXITED(*status)) << "the editor ends by itself, after keeping its copy";
    EXPECT_EQ(WEXITSTATUS(*status), 128 + ending.signal_number);
  }
  ASSERT_TRUE(CopyExists());

  // The next editor, headless with the same state folder, brings the drawing back.
  ASSERT_EQ(RunProgram(dir_, "Enter s F2 Esc\n", "--dump-panel recovered.png",
                       testing::StateHomeSetting(State())),
            0);
  TempDirectory reference;
  ASSERT_EQ(RunProgram(reference,
                       std::string(DrawingScript) + std::string(killed ? "" : SecondLineScript) +
                           "F2 Esc\n",
                       "--dump-panel panel.png"),
            0);
  const platform::ImageReadResult recovered =
      platform::ReadImageFile(dir_.root() / "recovered.png");
  const platform::ImageReadResult expected =
      platform::ReadImageFile(reference.root() / "panel.png");
  ASSERT_TRUE(recovered.error.empty() && expected.error.empty());
  EXPECT_FALSE(InkOf(expected.picture).empty());
  EXPECT_EQ(InkOf(recovered.picture), InkOf(expected.picture));
}

// The DOS shell busy with a long command does not hold a termination signal back: the shell is
// hung up, and the editor keeps its copy and ends.
TEST(RecoveryWindowShellTest, ASignalWhileTheShellWorksEndsTheEditor) {
  if (!testing::XToolsInstalled()) GTEST_SKIP() << "Xvfb, xdotool and xwd are needed";
  TempDirectory dir;
  const fs::path state = dir.root() / "state";
  testing::XServer server(1280, 1024);
  ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
  const fs::path program = MIK2D_PROGRAM;
  testing::BackgroundProgram editor(
      dir.root(), program, testing::WindowEditorEnvironment(server.display(), state, program));
  const std::string window = testing::FindWindow(server.display(), "MIK2D");
  ASSERT_FALSE(window.empty()) << "no window";
  ASSERT_EQ(testing::PressKeysInTurn(server.display(), window, std::string(DrawingKeys) + " F7"),
            "");
  testing::PressKeys(server.display(), window, "d");
  // Keys typed before the shell's text screen shows would go to the editor, not the shell.
  testing::WindowPicture picture;
  ASSERT_TRUE(
      testing::WindowComesToShow(server.display(), window, testing::ShowsTextMode, &picture))
      << "the shell's text screen";
  testing::TypeText(server.display(), window, "touch COMECOU; sleep 60");
  testing::PressKeys(server.display(), window, "Return");
  const auto deadline = std::chrono::steady_clock::now() + testing::Patience;
  while (!fs::exists(dir.root() / "COMECOU") && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(50ms);
  }
  ASSERT_TRUE(fs::exists(dir.root() / "COMECOU")) << "the shell did not start its command";

  editor.Signal(SIGTERM);
  const std::optional<int> status = editor.WaitForEnd(testing::Patience);
  ASSERT_TRUE(status.has_value()) << "the editor waited for the shell's command";
  ASSERT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 128 + SIGTERM);
  EXPECT_FALSE(fs::is_empty(state / "mik2d")) << "the recovery copy";
}

INSTANTIATE_TEST_SUITE_P(Endings, RecoveryWindowTest,
                         ::testing::Values(Ending{"SIGTERM", SIGTERM}, Ending{"SIGHUP", SIGHUP},
                                           Ending{"SIGKILL", SIGKILL}, Ending{"WindowClosed", 0}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace editor
