// Cut, paste, the cut file and the PAINEL move as a user runs them: mik2d, headless, checked in
// the cut file it writes and the panel it dumps at its end.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/image_file.h"
#include "fixtures/program_run.h"

namespace editor {
namespace {

using editor::testing::FileBytes;
using editor::testing::InkOf;
using editor::testing::RunProgram;
using editor::testing::TempDirectory;

int RunEditor(const TempDirectory& dir, std::string_view script) {
  return RunProgram(dir, script, "--dump-panel panel.png");
}

using Points = std::set<std::pair<int, int>>;

// The TELA rectangle from (320, 96) to (360, 116) with the default step of 20 x 10: a one-pixel
// outline of 120 pixels.
constexpr const char* DrawRectangle = "F2 r Enter Right Right Down Down Enter Esc Esc\n";

TEST(CutProgramTest, ACutFileHoldsTheRecordAndPastesAndPanelMovesReachThePanel) {
  TempDirectory dir;
  ASSERT_EQ(
      RunEditor(dir, std::string("Enter\n") + DrawRectangle +
                         // cut the rectangle's block: corners (320, 96) and (360, 116)
                         "F2 t Home Home Enter Right Right Down Down Enter Esc\n"
                         // paste it 60 pixels to the right, mixed
                         "F2 c Enter Right Right Right Enter Esc Esc\n"
                         // PAINEL Mover: the block over the rectangle on the reduced view,
                         // 50 reduced rows down (200 panel rows)
                         "F3 m Left Left Up Up Up Up Up Up Up Up Enter Right Down Down Enter\n"
                         "Down Down Down Down Down Enter Enter Esc Esc\n"
                         // the cut file of the block (380, 96) to (420, 116)
                         "F5 c g \"PIECE\" Enter Home Home Enter Right Right Down Down Enter\n"),
      0);

  const platform::ImageReadResult panel = platform::ReadImageFile(dir.root() / "panel.png");
  ASSERT_TRUE(panel.error.empty()) << panel.error;
  const Points ink = InkOf(panel.picture);
  Points pasted;
  Points moved;
  for (const auto& [x, y] : ink) (y < 200 ? pasted : moved).emplace(x, y);
  ASSERT_FALSE(pasted.empty());
  // The paste is the rectangle 100 pixels right and 20 down; the move the same rectangle 200
  // rows down: the two are the same picture.
  Points shifted;
  for (const auto& [x, y] : pasted) shifted.emplace(x - 100, y + 180);
  EXPECT_EQ(shifted, moved);
  EXPECT_EQ(pasted.begin()->first, 420);
  EXPECT_EQ(pasted.begin()->second, 116);

  const std::vector<std::uint8_t> file = FileBytes(dir.root() / "PIECE.CRT");
  ASSERT_EQ(file.size(), 512u);
  // 380 mod 8 = 4; 41 pixels; byte columns 47..52 and the spare byte; 21 rows.
  const std::vector<std::uint8_t> header(file.begin(), file.begin() + 7);
  EXPECT_EQ(header, (std::vector<std::uint8_t>{4, 40, 0, 7, 0, 21, 0}));
  // The block's last row holds the paste's top-left corner at x = 420: byte column 52, bit 08h.
  for (std::size_t i = 7; i < 7 + 7 * 21; ++i) {
    const std::size_t corner = 7 + 20 * 7 + 5;
    EXPECT_EQ(file[i], i == corner ? 0x08 : 0x00) << i;
  }
}

}  // namespace
}  // namespace editor
