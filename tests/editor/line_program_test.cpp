// The line tool as a user runs it: mik2d, headless, drawing with the TELA line tool, paging and
// storing, checked in the panel the program writes out at its end.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "editor_fixture.h"
#include "platform/image_file.h"

namespace editor {
namespace {

using editor::testing::TempDirectory;
namespace fs = std::filesystem;

int RunEditor(const TempDirectory& dir, std::string_view script) {
  dir.Write("keys.txt", script);
  const fs::path program = MIK2D_PROGRAM;
  const std::string command = "cd '" + dir.root().string() + "' && PATH='" +
                              program.parent_path().string() + ":/usr/bin:/bin' '" +
                              program.string() +
                              "' --headless --keys keys.txt --dump-screen screen.png"
                              " --dump-panel panel.png >output.txt 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::set<std::pair<int, int>> InkOf(const platform::MonoBitmap& picture) {
  std::set<std::pair<int, int>> ink;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.Get(x, y)) ink.emplace(x, y);
    }
  }
  return ink;
}

TEST(LineProgramTest, LinesDrawnPagedAndStoredReachThePanelExactly) {
  TempDirectory dir;
  ASSERT_EQ(RunEditor(dir,
                      "Enter\n"                               // past the start-up picture
                      "F2 l Enter Right Right Right Enter\n"  // (320, 96) to (380, 96), Media
                      "Esc Esc\n"                             // leave the tool and TELA
                      "F9 Right Esc\n"                        // page to column 4 (panel x 320)
                      "F2 l Enter Down Down Enter Esc Esc\n"  // (380, 96) to (380, 116)
                      "F9 Esc\n"),                            // paging stores the screen
            0);
  const platform::ImageReadResult panel = platform::ReadImageFile(dir.root() / "panel.png");
  ASSERT_TRUE(panel.error.empty()) << panel.error;
  ASSERT_EQ(panel.picture.width, 1600);
  ASSERT_EQ(panel.picture.height, 768);

  std::set<std::pair<int, int>> expected;
  // A horizontal medium line covers its row and the row below.
  for (int x = 320; x <= 380; ++x) {
    expected.emplace(x, 96);
    expected.emplace(x, 97);
  }
  // A vertical one three columns, and one row more below its lower end; on the second page
  // screen x 380 is panel x 700.
  for (int y = 96; y <= 117; ++y) {
    for (int x = 699; x <= 701; ++x) expected.emplace(x, y);
  }
  EXPECT_EQ(InkOf(panel.picture), expected);
}

}  // namespace
}  // namespace editor
