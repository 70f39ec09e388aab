// The DOS shell in a real window (an X server of the test's own): keys typed right after the
// one that starts the shell reach the shell, even when the editor reads them with that key.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "fixtures/program_run.h"
#include "fixtures/x_display.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using editor::testing::TempDirectory;
using namespace std::chrono_literals;

bool ComesToExist(const fs::path& path) {
  const auto deadline = std::chrono::steady_clock::now() + testing::Patience;
  while (!fs::exists(path) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(50ms);
  }
  return fs::exists(path);
}

TEST(DosShellWindowTest, KeysTypedAheadOfTheShellGoToTheShell) {
  if (!testing::XToolsInstalled()) GTEST_SKIP() << "Xvfb, xdotool and xwd are needed";
  TempDirectory dir;
  testing::XServer server(1280, 1024);
  ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
  const fs::path program = MIK2D_PROGRAM;
  testing::BackgroundProgram editor(
      dir.root(), program,
      testing::WindowEditorEnvironment(server.display(), dir.root() / "state", program));
  const std::string window = testing::FindWindow(server.display(), "MIK2D");
  ASSERT_FALSE(window.empty()) << "no window";
  // Past the start-up picture to UTILITARIOS.
  ASSERT_EQ(testing::PressKeysInTurn(server.display(), window, "Return F7"), "");
  // The item's key and a command after it, typed while the editor is held, so that it reads
  // them all at once when it goes on, as it does those of a quick typist on a busy machine.
  editor.Signal(SIGSTOP);
  testing::PressKeys(server.display(), window, "d t o u c h space A Return");
  editor.Signal(SIGCONT);
  EXPECT_TRUE(ComesToExist(dir.root() / "A")) << "the command typed ahead reached the shell";

  testing::WindowPicture picture;
  ASSERT_TRUE(
      testing::WindowComesToShow(server.display(), window, testing::ShowsTextMode, &picture))
      << "the shell's text screen";
  testing::TypeText(server.display(), window, "exit");
  testing::PressKeys(server.display(), window, "Return");
  EXPECT_TRUE(testing::WindowComesToShow(
      server.display(), window,
      [](const testing::WindowPicture& shown) { return !testing::ShowsTextMode(shown); }, &picture))
      << "back in the drawing after exit";
  editor.Signal(SIGTERM);
  const std::optional<int> status = editor.WaitForEnd(testing::Patience);
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status));
}

}  // namespace
}  // namespace editor
