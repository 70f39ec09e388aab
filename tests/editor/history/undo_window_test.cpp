// Ctrl+Z and Ctrl+Y typed into a real window (an X server of the test's own): the keys the
// window gives reach the tools and the main loop as they do from a key script.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "fixtures/program_run.h"
#include "fixtures/x_display.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using editor::testing::FileBytes;
using editor::testing::TempDirectory;

TEST(UndoWindowTest, CtrlZAndCtrlYTypedInTheWindowTakeBackAndPutBack) {
  if (!testing::XToolsInstalled()) GTEST_SKIP() << "Xvfb, xdotool and xwd are needed";
  testing::XServer server(1280, 1024);
  ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
  TempDirectory dir;
  const fs::path program = MIK2D_PROGRAM;
  testing::BackgroundProgram editor(
      dir.root(), program,
      {{"DISPLAY", server.display()},
       {"SDL_VIDEODRIVER", "x11"},
       {"SDL_AUDIODRIVER", "dummy"},
       {"MIK_BUSY_WAIT_NS", "0"},
       {"XDG_STATE_HOME", (dir.root() / "state").string()},
       {"PATH", program.parent_path().string() + ":/usr/bin:/bin"}});
  const std::string window = testing::FindWindow(server.display(), "MIK2D");
  ASSERT_FALSE(window.empty()) << "no window";
  // Two lines in Linha, the second taken back inside the tool; at the main loop the first taken
  // back and put back; then the panel saved as JANELA and the editor left. Each key once the
  // editor has done the one before: Linha reads its keys with the type-ahead flushed.
  ASSERT_EQ(testing::PressKeysInTurn(server.display(), window,
                                     "Return F2 l Return Right Right Right Return Return Down "
                                     "Down Return ctrl+z Escape Escape ctrl+z ctrl+y F5 p g"),
            "")
      << "the key the window did not show";
  ASSERT_EQ(testing::TypeTextInTurn(server.display(), window, "JANELA"), "");
  ASSERT_EQ(testing::PressKeysInTurn(server.display(), window, "Return Escape"), "");
  testing::PressKeys(server.display(), window, "s n");
  const std::optional<int> status = editor.WaitForEnd(testing::Patience);
  ASSERT_TRUE(status.has_value()) << "the editor did not leave";
  const std::vector<std::uint8_t> output = FileBytes(dir.root() / "output.txt");
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
      << "wait status " << *status << ": " << std::string(output.begin(), output.end());

  // The same panel saved by a headless run that drew the first line alone.
  TempDirectory reference;
  ASSERT_EQ(testing::RunProgram(reference,
                                "Enter F2 l Enter Right Right Right Enter Esc Esc "
                                "F5 p g \"JANELA\" Enter",
                                ""),
            0);
  const std::vector<std::uint8_t> saved = FileBytes(dir.root() / "JANELA.PNL");
  ASSERT_FALSE(saved.empty()) << "nothing saved";
  EXPECT_EQ(saved, FileBytes(reference.root() / "JANELA.PNL"));
}

}  // namespace
}  // namespace editor
