// The paint tool as a user runs it: mik2d, headless, a rectangle drawn, filled from inside,
// hatched from the palette and confirmed, checked in the panel the program writes at its end.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "platform/image_file.h"
#include "fixtures/program_run.h"

namespace editor {
namespace {

using editor::testing::RunProgram;
using editor::testing::TempDirectory;

int RunEditor(const TempDirectory& dir, std::string_view script) {
  return RunProgram(dir, script, "--dump-screen screen.png --dump-panel panel.png");
}

// The ink of a rectangle outlined from (left, top) to (right, bottom) and hatched inside with
// the pattern `hatched` tells apart, added to `ink`.
template <typename Hatched>
void AddHatchedBox(std::set<std::pair<int, int>>& ink, int left, int top, int right, int bottom,
                   Hatched hatched) {
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const bool outline = y == top || y == bottom || x == left || x == right;
      if (outline || hatched(x, y)) ink.emplace(x, y);
    }
  }
}

// Pattern 1 is 55h on even rows and AAh on odd ones: odd pixels, then even ones.
bool Grey(int x, int y) { return (y % 2 == 0) ? x % 2 == 1 : x % 2 == 0; }

// Pattern 6 is 88h, 44h, 22h, 11h repeated: a diagonal falling to the right.
bool Diagonal(int x, int y) { return x % 4 == y % 4; }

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
  AddHatchedBox(expected, 320, 96, 380, 116, Grey);
  EXPECT_EQ(editor::testing::InkOf(panel.picture), expected);
}

// Within one fill every F2 opens the palette on the choice the last one confirmed; the next
// fill starts again from choice 0.
TEST(PaintProgramTest, TheHatchChoiceIsKeptWithinAFillOnly) {
  TempDirectory dir;
  ASSERT_EQ(
      RunEditor(dir,
                "Enter\n"
                "F2 r Enter Right Right Right Down Down Enter Esc Esc\n"  // A: (320,96)-(380,116)
                "Left Left Left Left Left Left Left Left Left Left Left Left\n"
                "F2 r Enter Right Right Right Down Down Enter Esc Esc\n"  // B: (140,116)-(200,136)
                "Right Right Right Right Right Right Right Right Up Up Up\n"  // inside A
                "F2 p Enter F2 Right Right Right Right Right Enter\n"        // choice 5
                "F2 Right Enter Enter\n"                                     // 5 + 1: choice 6
                "Left Left Left Left Left Left Left Left Left Down Down\n"   // inside B
                "Enter F2 Right Enter Enter Esc Esc\n"                       // 0 + 1: choice 1
                "F9 Esc\n"),
      0);
  const platform::ImageReadResult panel = platform::ReadImageFile(dir.root() / "panel.png");
  ASSERT_TRUE(panel.error.empty()) << panel.error;

  std::set<std::pair<int, int>> expected;
  AddHatchedBox(expected, 320, 96, 380, 116, Diagonal);
  AddHatchedBox(expected, 140, 116, 200, 136, Grey);
  EXPECT_EQ(editor::testing::InkOf(panel.picture), expected);
}

}  // namespace
}  // namespace editor
