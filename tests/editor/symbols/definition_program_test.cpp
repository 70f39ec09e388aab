// The symbol definition, the symbol file and tracing as a user runs them: mik2d headless with
// its curve generator beside it, checked in the files it writes and the panel it leaves.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "curvegen/record_builder.h"
#include "platform/image_file.h"
#include "fixtures/program_run.h"
#include "tests/curvegen/working_record.h"

namespace editor {
namespace {

using editor::testing::FileBytes;
using editor::testing::RunProgram;
using editor::testing::TempDirectory;

int RunEditor(const TempDirectory& dir, std::string_view script) {
  return RunProgram(dir, script, "--dump-panel panel.png");
}

// The three points the scripts mark: the cursor's start (320, 96), then (380, 116) and
// (440, 96) with the step 20 x 10.
constexpr const char* ArcPoints =
    "Enter Right Right Right Down Down Enter Right Right Right Up Up Enter ";

std::vector<std::uint8_t> ExpectedArc() {
  const auto working =
      curvegen::test::WorkingRecord("ARCO", {{1, {{16000, 4800}, {19000, 5800}, {22000, 4800}}}});
  std::vector<std::uint8_t> stored(16384);
  const curvegen::BuildResult built = curvegen::BuildStoredRecord(working, stored);
  stored.resize(built.record_bytes);
  return stored;
}

TEST(DefinitionProgramTest, TestThenStoreKeepsOneCopyAndTheExitSavesItByteForByte) {
  TempDirectory dir;
  ASSERT_EQ(RunEditor(dir, std::string("Enter\n"
                                       "F4 d \"arco\" Enter ") +
                               ArcPoints +
                               "F2 F3 Enter F4\n"  // smoothed, tested, stored
                               "d \"teste\" Enter " +
                               ArcPoints +
                               "F3 Enter Esc\n"  // tested and abandoned: not kept
                               "Esc Esc S S \"LIB\" Enter\n"),
            0);
  EXPECT_EQ(FileBytes(dir.root() / "LIB.PTO"), ExpectedArc());
  // The definition draws on a scratch copy of the screen: the panel stays blank.
  const platform::ImageReadResult panel = platform::ReadImageFile(dir.root() / "panel.png");
  ASSERT_TRUE(panel.error.empty()) << panel.error;
  int ink = 0;
  for (int y = 0; y < panel.picture.height; ++y)
    for (int x = 0; x < panel.picture.width; ++x) ink += panel.picture.Get(x, y);
  EXPECT_EQ(ink, 0);
}

// Ctrl+C while the test copy is shown drops it as a key would: the name is free again and the
// symbol file written afterwards holds only what F4 stored.
TEST(DefinitionProgramTest, ARestartDuringTheTestDropsTheTestCopy) {
  TempDirectory dir;
  ASSERT_EQ(RunEditor(dir, std::string("Enter\n"
                                       "F4 d \"arco\" Enter ") +
                               ArcPoints +
                               "F3 Ctrl+C\n"  // the polygon's test copy on the screen
                               "F4 d \"arco\" Enter " +
                               ArcPoints +
                               "F2 F4 Esc\n"  // smoothed and stored
                               "F5 s g \"LIB\" Enter\n"),
            0);
  EXPECT_EQ(FileBytes(dir.root() / "LIB.PTO"), ExpectedArc());
}

// A library past 16,000 bytes takes no new symbol: the message goes on the status line, and
// the drawing, even once paged into the panel, stays blank.
TEST(DefinitionProgramTest, TheLibraryLimitIsShownOnTheStatusLineOnly) {
  TempDirectory dir;
  const std::vector<std::uint8_t> arc = ExpectedArc();
  std::string library;
  while (library.size() <= 16000) library.append(arc.begin(), arc.end());
  ASSERT_LE(library.size(), 16384u);
  dir.Write("GRANDE.PTO", library);
  constexpr std::string_view Definir = "Enter\nF5 s l Esc \"GRANDE\" Enter\nF4 d";

  // The script ends while the message waits for its key.
  ASSERT_EQ(RunProgram(dir, Definir, "--dump-screen screen.pbm"), 0);
  const platform::ImageReadResult screen = platform::ReadImageFile(dir.root() / "screen.pbm");
  ASSERT_TRUE(screen.error.empty()) << screen.error;
  EXPECT_TRUE(editor::testing::StatusLineShows(
      screen.picture, "ATENCAO: Arquivo de simbolos atingiu seu limite."));
  // Above the status line only the cursor's cross at (320, 96).
  std::set<std::pair<int, int>> cross;
  for (int d = -4; d <= 4; ++d) cross.emplace(320 + d, 96);
  for (int d : {-2, -1, 1, 2}) cross.emplace(320, 96 + d);
  std::set<std::pair<int, int>> drawing;
  for (const auto& [x, y] : editor::testing::InkOf(screen.picture)) {
    if (y < 192) drawing.emplace(x, y);
  }
  EXPECT_EQ(drawing, cross);

  // A key, the menu left, and paging stores the screen into the panel.
  ASSERT_EQ(RunEditor(dir, std::string(Definir) + " Enter Esc F9 Esc"), 0);
  const platform::ImageReadResult panel = platform::ReadImageFile(dir.root() / "panel.png");
  ASSERT_TRUE(panel.error.empty()) << panel.error;
  EXPECT_TRUE(editor::testing::InkOf(panel.picture).empty());
}

TEST(DefinitionProgramTest, ALibraryReadBackIsTracedIntoThePanel) {
  TempDirectory dir;
  const std::vector<std::uint8_t> arc = ExpectedArc();
  dir.Write("ARCOS.PTO", std::string(arc.begin(), arc.end()));
  // Read through the list opened at once, traced natural, then into a PAINEL box.
  ASSERT_EQ(RunEditor(dir,
                      "Enter\n"
                      "F5 s l Enter Enter\n"
                      "F4 t \"ARCO\" Enter Esc\n"
                      "F9 Esc\n"
                      "F3 s \"arco\" Enter Enter Right Right Down Down Enter Esc Esc\n"),
            0);
  const platform::ImageReadResult panel = platform::ReadImageFile(dir.root() / "panel.png");
  ASSERT_TRUE(panel.error.empty()) << panel.error;
  const auto ink_in = [&](int x0, int y0, int x1, int y1) {
    int ink = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) ink += panel.picture.Get(x, y);
    return ink;
  };
  // The natural arc where it was defined, Media lines, stored by the paging.
  EXPECT_GT(ink_in(320, 96, 441, 117), 120);
  EXPECT_TRUE(panel.picture.Get(320, 96));
  EXPECT_TRUE(panel.picture.Get(440, 96));
  // The PAINEL box (320, 100)..(360, 120) on the reduced view is (480, 400)..(640, 480) in the
  // panel. The arc spans 6000 x 1000 units: it fills the box's width at 160 / 6000 and is 26
  // rows high, 27 rows down from the box's top; its marked points land at (480, 427),
  // (560, 453) and (640, 427).
  EXPECT_GT(ink_in(480, 400, 641, 481), 160);
  EXPECT_TRUE(panel.picture.Get(480, 427));
  EXPECT_TRUE(panel.picture.Get(560, 453));
  EXPECT_TRUE(panel.picture.Get(640, 427));
  EXPECT_EQ(ink_in(480, 400, 641, 426), 0);
  const int total = ink_in(0, 0, panel.picture.width - 1, panel.picture.height - 1);
  EXPECT_EQ(total, ink_in(320, 96, 441, 117) + ink_in(480, 400, 641, 481));
}

}  // namespace
}  // namespace editor
