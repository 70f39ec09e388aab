// The line tool as a user runs it: mik2d, headless, drawing with the TELA line tool, paging and
// storing, checked in the panel the program writes out at its end.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "platform/image_file.h"
#include "fixtures/program_run.h"

namespace editor {
namespace {

using editor::testing::InkOf;
using editor::testing::RunProgram;
using editor::testing::TempDirectory;

int RunEditor(const TempDirectory& dir, std::string_view script) {
  return RunProgram(dir, script, "--dump-screen screen.png --dump-panel panel.png");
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

TEST(LineProgramTest, APanelLineFixedOnTheReducedViewIsLaidIntoThePanelFourTimesAsLarge) {
  TempDirectory dir;
  ASSERT_EQ(RunEditor(dir,
                      "Enter\n"
                      "F3 l F2 f\n"                         // PAINEL Linha, style Fina
                      "Enter Right Right Right Up Enter\n"  // view (320, 100) to (380, 90)
                      "Enter Down Esc\n"                    // abandoned: back to the start
                      "Esc Esc\n"                           // leave the tool and PAINEL
                      "Esc s n\n"),                         // "Salvar PAINEL (S/N)?" asked
            0);
  const platform::ImageReadResult panel = platform::ReadImageFile(dir.root() / "panel.png");
  ASSERT_TRUE(panel.error.empty()) << panel.error;
  // Format 0 puts the view's left edge at screen x 200: panel (480, 400) to (720, 360).
  const std::set<std::pair<int, int>> ink = InkOf(panel.picture);
  ASSERT_FALSE(ink.empty());
  EXPECT_TRUE(ink.contains({480, 400}));
  EXPECT_TRUE(ink.contains({720, 360}));
  for (const auto& [x, y] : ink) {
    EXPECT_TRUE(x >= 480 && x <= 720 && y >= 360 && y <= 400) << x << "," << y;
  }
  EXPECT_EQ(ink.size(), 241u) << "a thin line, one pixel per column";
}

}  // namespace
}  // namespace editor
