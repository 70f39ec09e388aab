/*
 * Runs the rectangle, erase and invert tools over a filled square and compares the pixels left
 * behind with pictures drawn as text. Begin prepares the machine, the filled area and the cursor;
 * the tool under test then takes its keys from the script until Esc; Area reads the result.
 * DrawCursor works as a toggle, so the tests must keep track of whether the cursor is on the
 * screen: it is on when a tool starts and when Area is called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/surface/cursor.h"
#include "editor/tools/invert_tool.h"
#include "editor/tools/rectangle_tool.h"
#include "editor/tools/screen_erase_tool.h"
#include "fixtures/tool_fixture.h"

namespace editor::tools {
namespace {

using Picture = std::vector<std::string>;

// The three TELA tools on a block from (320, 96) to (324, 100), marked with step 1 x 1, over
// a filled area from (318, 94) to (326, 102).
class ScreenBlockToolsTest : public testing::ToolTest {
 protected:
  // The order matters: Start brings a new machine and would lose anything drawn before it, and a
  // fill made after the cursor would paint over the cursor's pixels, so that the next toggle would
  // leave its shape behind.
  void Begin(std::string_view script) {
    Start(script);
    FillScreen(318, 94, 326, 102);
    surface::DrawCursor(editor());
  }
  // The area and a pixel of margin round it, with the cursor taken off.
  Picture Area() {
    // The first toggle takes the cursor off and the second puts it back, so Area can be called
    // both before and after a tool runs.
    surface::DrawCursor(editor());
    Picture picture = ScreenPicture(317, 93, 327, 103);
    surface::DrawCursor(editor());
    return picture;
  }
  // From (320, 96) four steps right and four down end at (324, 100), the second Enter's corner.
  // The string ends in a blank so that a test can append its own keys.
  static constexpr const char* MarkBlock =
      "F10 Enter Right Right Right Right Down Down Down Down Enter ";
};

TEST_F(ScreenBlockToolsTest, RectangleInMixInvertsTheOutline) {
  Begin(std::string(MarkBlock) + "Esc");
  RectangleTool(editor());
  EXPECT_EQ(Area(), (Picture{
                        "...........",
                        ".#########.",
                        ".#########.",
                        ".##.....##.",
                        ".##.###.##.",
                        ".##.###.##.",
                        ".##.###.##.",
                        ".##.....##.",
                        ".#########.",
                        ".#########.",
                        "...........",
                    }));
  EXPECT_TRUE(editor().files.drawing_modified);
  EXPECT_EQ(editor().surface.drawing.plot_mode, surface::PlotMode::Xor);
}

TEST_F(ScreenBlockToolsTest, RectangleInSetLaysTheOutlineOnTop) {
  Begin(std::string(MarkBlock) + "Esc");
  const Picture before = Area();
  // Set after Begin, because the editor that Begin creates would not have a setting made earlier.
  editor().surface.cursor.mixing = 'S';
  RectangleTool(editor());
  EXPECT_EQ(Area(), before) << "invisible over the filled area";

  // Over a blank screen the same rectangle shows.
  Start(std::string(MarkBlock) + "Esc");
  // Start alone leaves the screen blank and the cursor off. Without this call the first toggle in
  // Area would draw the cursor into the picture.
  surface::DrawCursor(editor());
  editor().surface.cursor.mixing = 'S';
  RectangleTool(editor());
  EXPECT_EQ(Area(), (Picture{
                        "...........",
                        "...........",
                        "...........",
                        "...#####...",
                        "...#...#...",
                        "...#...#...",
                        "...#...#...",
                        "...#####...",
                        "...........",
                        "...........",
                        "...........",
                    }));
}

TEST_F(ScreenBlockToolsTest, EraseClearsTheBlockWithItsCorners) {
  Begin(std::string(MarkBlock) + "Esc");
  ScreenEraseTool(editor());
  // Both corners belong to the block: x 320 to 324 is five columns, so 5 x 5 pixels go and a ring
  // two pixels wide stays.
  EXPECT_EQ(Area(), (Picture{
                        "...........",
                        ".#########.",
                        ".#########.",
                        ".##.....##.",
                        ".##.....##.",
                        ".##.....##.",
                        ".##.....##.",
                        ".##.....##.",
                        ".#########.",
                        ".#########.",
                        "...........",
                    }));
}

TEST_F(ScreenBlockToolsTest, InvertTwiceRestores) {
  // The second block is marked from where the first ended, back to the same corners.
  Begin(std::string(MarkBlock) + "Enter Left Left Left Left Up Up Up Up Enter Esc");
  const Picture before = Area();
  InvertTool(editor());
  EXPECT_EQ(Area(), before);

  // A single inversion must change the picture; otherwise the equality above would also hold for a
  // tool that did nothing.
  Begin(std::string(MarkBlock) + "Esc");
  InvertTool(editor());
  EXPECT_EQ(Area(), (Picture{
                        "...........",
                        ".#########.",
                        ".#########.",
                        ".##.....##.",
                        ".##.....##.",
                        ".##.....##.",
                        ".##.....##.",
                        ".##.....##.",
                        ".#########.",
                        ".#########.",
                        "...........",
                    }));
}

}  // namespace
}  // namespace editor::tools
