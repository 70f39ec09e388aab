/*
 * Drives ScreenLineTool with scripted keys on a test screen, then compares pixels, status line and
 * editor state. The tool takes its keys in one blocking call, so screen, cursor and script are
 * prepared beforehand. A script whose last Esc reaches the tool lets it return; one that runs out
 * earlier ends in platform::ProgramExit, which lets a test inspect the band and prompts in
 * mid-operation. The cursor shares the screen with the drawing, so pixel comparisons must take it
 * off or allow for its 13 pixels.
 */
#include "editor/tools/line_tool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/surface/cursor.h"
#include "platform/machine.h"
#include "fixtures/tool_fixture.h"

namespace editor::tools {
namespace {

using Picture = std::vector<std::string>;

class LineToolTest : public testing::ToolTest {
 protected:
  void Begin(std::string_view script) {
    Start(script);
    surface::DrawCursor(editor());
  }
  // Screen rows y0..y1 of columns x0..x1, with the cursor taken off.
  Picture Area(int x0, int y0, int x1, int y1) {
    // DrawCursor toggles: this call erases the cursor and the one below puts it back, so the
    // cursor must be showing on entry.
    surface::DrawCursor(editor());
    Picture picture = ScreenPicture(x0, y0, x1, y1);
    surface::DrawCursor(editor());
    return picture;
  }
};

TEST_F(LineToolTest, DrawsAMediumLineAndRestoresTheMixingIndicator) {
  Begin("Enter Right Right Enter Esc");
  ScreenLineTool(editor());
  // Two steps of 20 carry the end from 320 to 360: 41 columns, on rows 96 and 97. The blank margin
  // catches overrun on all four sides.
  EXPECT_EQ(Area(318, 95, 362, 98), (Picture{
                                        std::string(45, '.'),
                                        ".." + std::string(41, '#') + "..",
                                        ".." + std::string(41, '#') + "..",
                                        std::string(45, '.'),
                                    }));
  EXPECT_TRUE(editor().files.drawing_modified);
  EXPECT_EQ(editor().surface.cursor.mixing, 'M');
  EXPECT_TRUE(StatusShows(77, "M"));
  EXPECT_FALSE(editor().surface.cursor.block_in_progress);
  EXPECT_EQ(editor().surface.drawing.plot_mode, surface::PlotMode::Xor);
}

TEST_F(LineToolTest, WhileTheToolRunsTheIndicatorIsSAndTheBandIsTheStyledLine) {
  Begin("Enter Right Right");
  // With no second Enter the line is still a band, and the exception leaves it and the S indicator
  // in place for the checks.
  EXPECT_THROW(ScreenLineTool(editor()), platform::ProgramExit);
  EXPECT_EQ(editor().surface.cursor.mixing, 'S');
  EXPECT_TRUE(StatusShows(77, "S"));
  EXPECT_TRUE(StatusShows(0, "Linha: [ENTER]-Fixa               "));
  EXPECT_TRUE(StatusShows(37, " Media       "));
  EXPECT_EQ(Area(318, 95, 362, 98), (Picture{
                                        std::string(45, '.'),
                                        ".." + std::string(41, '#') + "..",
                                        ".." + std::string(41, '#') + "..",
                                        std::string(45, '.'),
                                    }));
}

TEST_F(LineToolTest, EscInTheSecondPhaseRemovesTheBandAndLeaves) {
  Begin("Enter Right Down Esc");
  // Starting from S instead of M shows that leaving restores the mixing found on entry, not a
  // fixed value.
  editor().surface.cursor.mixing = 'S';
  ScreenLineTool(editor());
  EXPECT_EQ(ScreenInk(), 13) << "only the cursor";
  EXPECT_FALSE(editor().files.drawing_modified);
  EXPECT_EQ(editor().surface.cursor.mixing, 'S');
}

TEST_F(LineToolTest, EnterTwiceAtOnePointDrawsNothingAndLeavesTheDrawingUnmodified) {
  Begin("Enter Enter Esc");
  ScreenLineTool(editor());
  EXPECT_EQ(ScreenInk(), 13) << "only the cursor";
  EXPECT_FALSE(editor().files.drawing_modified) << "the drawing is still the blank one";
}

// A short double arrow: in the XOR band the pixels both heads plot cancel; the final line,
// ORed over the band, is solid.
TEST_F(LineToolTest, OverlappingArrowheadsShowGapsOnlyInTheBand) {
  const Picture solid = {
      ".........", "..##.##..", "..#####..", ".#######.",
      ".#######.", "..#####..", "..##.##..", ".........",
  };
  // F10 drops the step to 1, so six steps end at 326, close enough for the two arrowheads to
  // overlap.
  Begin("F10 Enter Right Right Right Right Right Right");
  editor().tools.line_tool_style = 8;
  EXPECT_THROW(ScreenLineTool(editor()), platform::ProgramExit);
  // In rows 95 and 98 columns 322 to 324 are plotted by both heads and cancel.
  EXPECT_EQ(Area(319, 93, 327, 100), (Picture{
                                         ".........",
                                         "..##.##..",
                                         "..#...#..",
                                         ".#######.",
                                         ".#######.",
                                         "..#...#..",
                                         "..##.##..",
                                         ".........",
                                     }));

  Begin("F10 Enter Right Right Right Right Right Right Enter Esc");
  editor().tools.line_tool_style = 8;
  ScreenLineTool(editor());
  EXPECT_EQ(Area(319, 93, 327, 100), solid);
  EXPECT_EQ(editor().tools.current_style, editor().tools.general_style)
      << "leaving gives the general style back";
}

TEST_F(LineToolTest, TheLineIsLaidOnTopOfTheDrawing) {
  // Start replaces Begin so that the ink goes down before the cursor. Filling over a drawn cursor
  // would leave its shape as holes at the next toggle.
  Start("Enter Right Right Enter Esc");
  FillScreen(310, 90, 370, 100);
  surface::DrawCursor(editor());
  ScreenLineTool(editor());
  surface::DrawCursor(editor());
  for (int y = 90; y <= 100; ++y) {
    for (int x = 310; x <= 370; ++x) ASSERT_TRUE(ScreenPixel(x, y)) << x << "," << y;
  }
}

TEST_F(LineToolTest, F8IsIgnoredAndTheLineKeepsItsStartWhenTheWindowScrolls) {
  Begin("F8 Enter F8 Right Enter Esc");
  // The cursor is erased at its old place before it is moved; target and drawn change together so
  // that the next erase hits the pixels really drawn.
  surface::DrawCursor(editor());
  editor().surface.cursor.target = editor().surface.cursor.drawn = {620, 96};
  surface::DrawCursor(editor());
  ScreenLineTool(editor());
  // Right from 620 would reach 640, past the last column 639, so the window scrolls by one
  // position, 80 pixels. The anchor is in screen coordinates and shifts too, from 620 to 540; the
  // end lands at 560, giving 21 columns.
  EXPECT_EQ(editor().surface.window, (surface::WindowPosition{1, 0}));
  EXPECT_EQ(editor().surface.block.anchor, (surface::ScreenPoint{540, 96}));
  EXPECT_EQ(editor().surface.cursor.mixing, 'M');
  EXPECT_EQ(Area(538, 95, 562, 98), (Picture{
                                        std::string(25, '.'),
                                        ".." + std::string(21, '#') + "..",
                                        ".." + std::string(21, '#') + "..",
                                        std::string(25, '.'),
                                    }));
}

TEST_F(LineToolTest, F2ChoosesTheStyleFromTheEstiloMenu) {
  Begin("F2 p F2 Esc");
  // The Esc closes only the menu, so the keys run out while the tool is still active.
  EXPECT_THROW(ScreenLineTool(editor()), platform::ProgramExit);
  EXPECT_EQ(editor().tools.line_tool_style, 4) << "Pontilhada; Esc in the menu keeps it";
  EXPECT_EQ(editor().tools.current_style, 4);
  EXPECT_TRUE(StatusShows(37, " Pontilhada  "));

  // The dotted line from (320, 96) to (330, 96): k = 3, 6, 9 are x = 328, 325, 322.
  Begin("F2 p F10 Enter Right Right Right Right Right Right Right Right Right Right Enter Esc");
  ScreenLineTool(editor());
  EXPECT_EQ(Area(319, 96, 331, 96), (Picture{"...#..#..#..."}));
}

}  // namespace
}  // namespace editor::tools
