// The paint tool as a user runs it: mik2d, headless, a rectangle drawn, filled from inside,
// hatched from the palette and confirmed, checked in the panel the program writes at its end.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "platform/image_file.h"
#include "program_run.h"

namespace editor {
namespace {

using editor::testing::RunProgram;
using editor::testing::TempDirectory;

int RunEditor(const TempDirectory& dir, std::string_view script) {
  return RunProgram(dir, script, "--dump-screen screen.png --dump-panel panel.png");
}

TEST(PaintProgramTest, AHatchedFillReachesThePanelExactly) {
  TempDirectory dir;
  ASSERT_EQ(
      RunEditor(dir,
                "Enter\n"                                                 // start-up picture
                "F2 r Enter Right Right Right Down Down Enter Esc Esc\n"  // (320,96)-(380,116)
                "Up Left\n"                                               // inside, at (360, 106)
                "F2 p Enter F2 Right Enter Enter Esc Esc\n"  // fill, hatch choice 1, confirm
                "F9 Esc\n"),                                 // paging stores the screen
      0);
  const platform::ImageReadResult panel = platform::ReadImageFile(dir.root() / "panel.png");
  ASSERT_TRUE(panel.error.empty()) << panel.error;

  std::set<std::pair<int, int>> expected;
  std::set<std::pair<int, int>> ink;
  for (int y = 0; y < panel.picture.height; ++y) {
    for (int x = 0; x < panel.picture.width; ++x) {
      if (panel.picture.Get(x, y)) ink.emplace(x, y);
      const bool edge = (y == 96 || y == 116) && x >= 320 && x <= 380;
      const bool side = (x == 320 || x == 380) && y >= 96 && y <= 116;
      // Pattern 1 is 55h on even rows and AAh on odd ones: odd pixels, then even ones.
      const bool inside = x > 320 && x < 380 && y > 96 && y < 116;
      const bool grey = (y % 2 == 0) ? x % 2 == 1 : x % 2 == 0;
      if (edge || side || (inside && grey)) expected.emplace(x, y);
    }
  }
  EXPECT_EQ(ink, expected);
}

}  // namespace
}  // namespace editor
