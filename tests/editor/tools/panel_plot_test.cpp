/*
 * Checks that plotting into the panel also marks the matching pixel of the reduced view, with
 * clipping and styled lines on top of that. No cursor is drawn, so the ink counts hold plotted
 * pixels alone.
 */
#include "editor/tools/panel_plot.h"

#include <gtest/gtest.h>

#include "editor/tools/styled_line.h"
#include "fixtures/tool_fixture.h"

namespace editor::tools {
namespace {

class PanelPlotTest : public testing::ToolTest {
 protected:
  void SetUp() override { Start(); }
};

TEST_F(PanelPlotTest, PlotsThePanelAndItsReducedViewPixel) {
  surface::DrawingState& drawing = editor().surface.drawing;
  PanelPlot(editor(), 101, 53);
  EXPECT_TRUE(PanelPixel(101, 53));
  // 101 / 4 = 25 and 53 / 4 = 13, with the view's left edge at 200.
  EXPECT_TRUE(ScreenPixel(200 + 25, 13));
  EXPECT_EQ(drawing.plot_mode, surface::PlotMode::Or) << "left at OR for the caller to reset";
  EXPECT_EQ(PanelInk(), 1);
  EXPECT_EQ(ScreenInk(), 1);

  // XOR toggles the panel pixel back; the reduced view is always ORed.
  drawing.plot_mode = surface::PlotMode::Xor;
  PanelPlot(editor(), 101, 53);
  EXPECT_FALSE(PanelPixel(101, 53));
  EXPECT_TRUE(ScreenPixel(225, 13));
}

TEST_F(PanelPlotTest, PointsOffThePanelAreClipped) {
  editor().surface.drawing.clip = {200, 439, 0, 191};  // the reduced view of format "0"
  // Each point is one step outside an edge. In C++ -1 / 4 is 0, so the view coordinate alone would
  // not reveal the negative cases.
  for (auto [x, y] : {std::pair{960, 10}, std::pair{-1, 5}, std::pair{5, -1}, std::pair{5, 768}}) {
    PanelPlot(editor(), x, y);
  }
  EXPECT_EQ(PanelInk(), 0);
  EXPECT_EQ(ScreenInk(), 0);

  // In 132 columns the panel is 1600 pixels wide.
  editor().surface.format.width_px = 1600;
  PanelPlot(editor(), 1599, 767);
  EXPECT_TRUE(PanelPixel(1599, 767));
}

TEST_F(PanelPlotTest, AStyledLineIntoThePanel) {
  editor().surface.drawing.target = surface::PlotTarget::Panel;
  editor().tools.current_style = 4;
  editor().surface.block.anchor = {100, 50};
  editor().surface.cursor.target = {110, 50};
  DrawStyledLine(editor());
  EXPECT_EQ(PanelInk(), 3);
  for (int x : {102, 105, 108}) EXPECT_TRUE(PanelPixel(x, 50)) << x;
  // Columns 102, 105 and 108 divided by 4 give 25, 26 and 27, and row 50 gives 12.
  for (int x : {225, 226, 227}) EXPECT_TRUE(ScreenPixel(x, 12)) << x;
  EXPECT_EQ(ScreenInk(), 3);
}

}  // namespace
}  // namespace editor::tools
