// The editor as a user runs it: the mik2d program, headless, typing a key script.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "fixtures/editor_fixture.h"
#include "platform/image_file.h"
#include "platform/screen_picture.h"
#include "fixtures/program_run.h"

namespace editor {
namespace {

using editor::testing::TempDirectory;

constexpr std::string_view MainStatusText =
    "MIK2D [F2]Tela [F3]Painel [F4]Simbolo [F5]Disco [F6]Imprimir";

class ProgramTest : public ::testing::Test {
 protected:
  // Runs mik2d from the temporary directory with its home directory on PATH; returns its exit
  // status.
  int Run(std::string_view script) {
    return testing::RunProgram(dir, script, "--dump-screen screen.pbm --dump-panel panel.pbm");
  }

  platform::MonoBitmap Picture(const std::string& name) {
    platform::ImageReadResult read = platform::ReadImageFile(dir.root() / name);
    EXPECT_TRUE(read.error.empty()) << read.error;
    return read.picture;
  }

  TempDirectory dir;
};

TEST_F(ProgramTest, StartAnyKeyEscNShowsTheMainStatusTextAndEscSLeaves) {
  ASSERT_EQ(Run("Space Esc N"), 0);
  platform::MonoBitmap screen = Picture("screen.pbm");
  ASSERT_EQ(screen.width, 640);
  ASSERT_EQ(screen.height, 200);
  auto reference = platform::Machine::ForTest();
  reference->video().SetMode(6);
  reference->video().SetCursor(24, 0);
  reference->console().PrintString(MainStatusText);
  reference->video().SetCursor(24, 77);
  reference->console().PrintString("M");
  platform::MonoBitmap expected = platform::RenderScreenMono(reference->CurrentScreen());
  // The state reset draws the cursor, a cross at (320, 96), and the position map of window
  // (0, 0) in format "0": the dotted outline 624..632 and the marker 624..629 on rows 192..193.
  for (int dx = -4; dx <= 4; ++dx) expected.Set(320 + dx, 96, true);
  for (int dy : {-2, -1, 1, 2}) expected.Set(320, 96 + dy, true);
  const char* const map[] = {"#######.#", "######..#", "#.......#", "#.......#",
                             "#.......#", "#.......#", "#.......#", "#.#.#.#.#"};
  for (int row = 0; row < 8; ++row) {
    for (int x = 0; x < 9; ++x) expected.Set(624 + x, 192 + row, map[row][x] == '#');
  }
  EXPECT_EQ(screen.bits, expected.bits) << "a blank panel window over the main status text";

  ASSERT_EQ(Run("Space Esc S"), 0);
  platform::MonoBitmap panel = Picture("panel.pbm");
  EXPECT_EQ(panel.width, 1600);
  EXPECT_EQ(panel.height, 768);
  EXPECT_TRUE(std::all_of(panel.bits.begin(), panel.bits.end(), [](auto b) { return b == 0; }));
}

TEST_F(ProgramTest, TheMachinesMouseMovesTheCursorOnceSwitchedOn) {
  // MOUSE, Ativar, the acknowledgement; then the mouse moves right of the cursor, which reads as
  // Right and then jumps to where the mouse is.
  ASSERT_EQ(Run("Space Alt+M Enter Enter Mouse:400,96"), 0);
  platform::MonoBitmap screen = Picture("screen.pbm");
  for (int x = 396; x <= 404; ++x) EXPECT_TRUE(screen.Get(x, 96)) << x;
  EXPECT_TRUE(screen.Get(400, 94));
  EXPECT_FALSE(screen.Get(320, 94));  // the cross left the centre
  EXPECT_FALSE(screen.Get(340, 94));  // and did not stop one step to the right
}

TEST_F(ProgramTest, TabTakesTheMouseAlongToTheBlocksOtherCorner) {
  // The mouse on, the step 1 x 1, TELA Inverter: the block from (320, 96) to where the mouse
  // went, (400, 150); Tab takes the cursor to (400, 96), and the mouse with it, so the next
  // reading leaves the block as it is. Paging stores the screen into the panel.
  ASSERT_EQ(Run("Space Alt+M a Enter F10 F2 i Mouse:320,96 Enter Mouse:400,150 Tab Enter Esc Esc "
                "F9 Esc"),
            0);
  std::set<std::pair<int, int>> block;
  for (int y = 96; y <= 150; ++y) {
    for (int x = 320; x <= 400; ++x) block.emplace(x, y);
  }
  EXPECT_EQ(testing::InkOf(Picture("panel.pbm")), block) << "an 81 x 55 block inverted";
}

TEST_F(ProgramTest, ZoomsAreaMovesByTheStepInForceAndF10SwitchesToTheFineStep) {
  // TELA Zoom: the area starts round (320, 100), so its top-left corner is (261, 78); after the
  // keys, Enter and Esc leave the zoom with the cursor on that corner, and a 20 x 10 rectangle
  // drawn from there shows where it was.
  struct Case {
    std::string_view keys;
    int left;
    int top;
  };
  for (const Case& c : {Case{"Right", 281, 78}, Case{"Down", 261, 88},
                        Case{"F10 Right", 262, 78}, Case{"F10 F10 Down", 261, 90}}) {
    ASSERT_EQ(Run("Space F2 z " + std::string(c.keys) +
                  " Enter Esc r Enter Right Down Enter Esc Esc"),
              0);
    std::set<std::pair<int, int>> outline;
    for (int x = c.left; x <= c.left + 20; ++x) outline.insert({{x, c.top}, {x, c.top + 10}});
    for (int y = c.top; y <= c.top + 10; ++y) outline.insert({{c.left, y}, {c.left + 20, y}});
    EXPECT_EQ(testing::InkOf(Picture("panel.pbm")), outline) << c.keys;
  }
}

TEST_F(ProgramTest, APanelPrintShowsTheReducedViewWhileItPrints) {
  // PAINEL Formulario "132 Colunas", then IMPRESSAO Imprimir Painel: Esc leaves the box, Enter
  // answers the ready question, and the first strip is printed; the script ends at the question
  // about the rest of the panel, while the print is under way.
  ASSERT_EQ(Run("Space F3 Up Enter Down Enter Esc F6 Enter Enter Esc Enter"), 0);
  platform::MonoBitmap screen = Picture("screen.pbm");
  // The dotted band left of a 1600-pixel panel's reduced view (it starts at x = 120).
  int band_ink = 0;
  for (int y = 0; y < 192; ++y) {
    for (int x = 96; x < 120; ++x) band_ink += screen.Get(x, y) ? 1 : 0;
  }
  EXPECT_GT(band_ink, 1000);
  EXPECT_TRUE(std::filesystem::exists(dir.root() / "PRINTER.PRN"));
}

// The lists a field's F1 opens belong to the subsystems above the field editor; the program
// hands them to it before start-up. The configuration list opens beside the FORMATAR box, its
// top-left corner at (68, 42).
TEST_F(ProgramTest, F1InTheFormatarConfigurationFieldOpensTheConfigurationList) {
  ASSERT_EQ(Run("Space F6 f"), 0);
  const platform::MonoBitmap box = Picture("screen.pbm");
  ASSERT_EQ(Run("Space F6 f F1"), 0);
  const platform::MonoBitmap list = Picture("screen.pbm");
  int changed_beside_the_box = 0;
  for (int y = 42; y < 200; ++y) {
    for (int x = 68; x < 640; ++x) changed_beside_the_box += box.Get(x, y) != list.Get(x, y);
  }
  EXPECT_GT(changed_beside_the_box, 0) << "no list window beside the FORMATAR box";
}

}  // namespace
}  // namespace editor
