#include "editor/text/text_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/surface/cursor.h"
#include "editor/text/character_moves.h"
#include "editor/text/paragraph_window.h"
#include "editor/text/text_cursor.h"
#include "test_font.h"
#include "fixtures/tool_fixture.h"

namespace editor::text {
namespace {

using Picture = std::vector<std::string>;

TEST(TextCharacterMovesTest, ScansFindTheNeighbouringCharacters) {
  // Ink at 10..12 and 16..18: characters of three columns with a gap of three.
  const ColumnInk ink = [](int x) { return (x >= 10 && x <= 12) || (x >= 16 && x <= 18); };
  const int cell = 8;
  const int gap = 1;
  EXPECT_EQ(RightMoveTarget(ink, 10, cell, gap), 16) << "to the next character";
  EXPECT_EQ(RightMoveTarget(ink, 16, cell, gap), 18 + 2 + gap) << "past the last one";
  EXPECT_EQ(RightMoveTarget(ink, 40, cell, gap), 40 + cell + gap + 1) << "no ink";
  EXPECT_EQ(LeftMoveTarget(ink, 19, cell, gap), 16) << "to the character on the left";
  EXPECT_EQ(LeftMoveTarget(ink, 16, cell, gap), 10);
  EXPECT_EQ(LeftMoveTarget(ink, 50, cell, gap), 50 - cell - 1 - 2 * gap) << "no ink";
  EXPECT_EQ(LeftMoveTarget(ink, 3, cell, gap), 0) << "never left of the screen";
}

TEST(TextParagraphTest, MarkersStandForEightPanelPixelsEach) {
  struct Case {
    int marker;
    int column;
    int x;
  };
  const Case cases[] = {{24, 0, 0}, {103, 0, 632}, {104, 4, 321}, {143, 4, 633}, {184, 12, 321}};
  for (const Case& c : cases) {
    const ParagraphLimit limit = LimitOfMarker(c.marker);
    EXPECT_EQ(limit.window_column, c.column) << c.marker;
    EXPECT_EQ(limit.pixel_column, c.x) << c.marker;
  }
}

// An 8 x 12 alphabet: "i" inked in columns 3 and 4, "e" in 1..5, "x" in 2..6, "C" in 1..6, the
// acute accent in column 4 at the top row, the comma in column 2 at the bottom.
std::vector<std::uint8_t> EditorFont() {
  testing::TestAlphabet alphabet{8, 12, {}};
  alphabet.glyphs['i'] = {0, 0, 0, 0x0FF, 0x0FF, 0, 0, 0};
  alphabet.glyphs['e'] = {0, 0x03F, 0x029, 0x029, 0x029, 0x021, 0, 0};
  alphabet.glyphs['x'] = {0, 0, 0x021, 0x012, 0x00C, 0x012, 0x021, 0};
  alphabet.glyphs['C'] = {0, 0x1FE, 0x201, 0x201, 0x201, 0x201, 0x102, 0};
  alphabet.glyphs['\''] = {0, 0, 0, 0, 0x800, 0, 0, 0};
  alphabet.glyphs[','] = {0, 0, 0x001, 0, 0, 0, 0, 0};
  return testing::MakeFontFile('1', {alphabet});
}

class TextEditorTest : public tools::testing::ToolTest {
 protected:
  void Run(std::string_view script, surface::ScreenPoint cursor = {100, 60},
           const std::function<void(Editor&)>& setup = {}) {
    Start(script);
    testing::InstallFont(editor(), EditorFont());
    if (setup) setup(editor());
    editor().surface.cursor.target = cursor;
    editor().surface.cursor.drawn = cursor;
    surface::DrawCursor(editor());
    TextEditorTool(editor());
    surface::DrawCursor(editor());
  }
  Picture Cell(int x, int baseline) { return ScreenPicture(x, baseline - 13, x + 9, baseline); }
};

// The text bar the surface draws is as tall as a line of the alphabet just selected, whatever
// its vertical magnification.
TEST_F(TextEditorTest, TheTextBarIsAsTallAsALineOfTheSelectedAlphabet) {
  for (char my : {'1', '2', '3'}) {
    SCOPED_TRACE(my);
    Start("");
    testing::InstallFont(editor(), EditorFont());
    editor().text.my = my;
    SelectCurrentAlphabet(editor());
    editor().surface.cursor.shape = surface::cursor_shape::TextBar;
    editor().surface.cursor.target = {40, 100};
    editor().surface.cursor.drawn = {40, 100};
    surface::DrawCursor(editor());
    const int pitch = editor().text.line_pitch;
    EXPECT_EQ(pitch, (12 + editor().text.line_gap) * (my - '0'));
    EXPECT_EQ(ScreenInk(), pitch);
    EXPECT_TRUE(ScreenPixel(40, 100) && ScreenPixel(40, 100 - pitch + 1));
    EXPECT_FALSE(ScreenPixel(40, 100 - pitch));
  }
}

TEST_F(TextEditorTest, ProportionalSpacingAdvancesByTheInkedWidth) {
  Run("F5 \"i\" Esc");
  // Cell width 16, gap 1: "i" two columns wide doubled, 2 * 2 + 1 + 1 = 6 pixels.
  EXPECT_EQ(editor().surface.cursor.target.x, 106);
  EXPECT_EQ(editor().text.mx, '2');
  EXPECT_TRUE(ScreenPixel(100, 60) && ScreenPixel(103, 60) && !ScreenPixel(104, 60));
  EXPECT_EQ(editor().surface.cursor.shape, surface::cursor_shape::Cross);
  EXPECT_EQ(editor().surface.cursor.step_x, 20);
  EXPECT_TRUE(editor().files.drawing_modified);

  Run("F5 F5 F5 Esc");
  EXPECT_EQ(editor().text.mx, '1') << "F5 three times comes back";
}

TEST_F(TextEditorTest, AccentsTypedFirstComposeInOneCell) {
  Run("\"'e\" Esc");
  const Picture accented = Cell(100, 60);
  Run("\"e\" Esc");
  Picture plain = Cell(100, 60);
  // The accent, glyph column 4, lands at x 100 + 4 - 1: the cell starts at the e's column 1.
  ASSERT_EQ(plain[2][3], '.');
  plain[2][3] = '#';
  EXPECT_EQ(accented, plain) << "e with its accent on top";
  EXPECT_EQ(editor().surface.cursor.target.x, 100 + 5 + 1 + 1);

  Run("\"'C\" Esc");
  EXPECT_TRUE(ScreenPixel(101, 60)) << "the cedilla below the C";
  Run("\"'x\" Esc");
  const Picture accent_dropped = Cell(100, 60);
  Run("\"x\" Esc");
  EXPECT_EQ(accent_dropped, Cell(100, 60)) << "no accent on an x";
}

TEST_F(TextEditorTest, EnterOnTheLastLineMovesTheWindowDownOrStays) {
  // Line pitch 14: from baseline 185 the next line, 199, passes row 191.
  Run("Enter Esc", {300, 185});
  EXPECT_EQ(editor().surface.window.row, 4);
  EXPECT_EQ(editor().surface.cursor.target.y, 185 + 14 - 96);
  EXPECT_EQ(editor().surface.cursor.target.x, 0) << "the left limit";

  Run("Enter Esc", {300, 185}, [](Editor& e) { e.surface.window.row = 24; });
  EXPECT_EQ(editor().surface.window.row, 24);
  EXPECT_EQ(editor().surface.cursor.target.y, 185);
}

TEST_F(TextEditorTest, WritingOutsideTheParagraphIsRefused) {
  // The key after the message only acknowledges it.
  Run("\"i\" Enter Esc", {100, 60},
      [](Editor& e) { e.surface.paragraph.first_pixel_column = 200; });
  EXPECT_EQ(ScreenInk(), 0);
  EXPECT_EQ(machine().BellCount(), 1u);
  // Closer to the right limit than a cell: a bell and nothing typed.
  Run("\"i\" Esc", {295, 60}, [](Editor& e) {
    e.surface.paragraph.last_window_column = 0;
    e.surface.paragraph.last_pixel_column = 300;
  });
  EXPECT_EQ(ScreenInk(), 0);
  EXPECT_EQ(machine().BellCount(), 1u);
}

TEST_F(TextEditorTest, InsertShiftsTheLineAndDeleteTakesTheCharacterOut) {
  Run("\"ix\" Esc");
  const Picture typed = ScreenPicture(98, 46, 120, 60);
  EXPECT_EQ(editor().surface.cursor.target.x, 111);
  // Back over "x" and "i", then an "i" inserted in front: the line moves right by 4.
  Run("\"ix\" Left Left Ins \"i\" Esc");
  EXPECT_TRUE(editor().text.insert);
  EXPECT_EQ(editor().surface.cursor.target.x, 104);
  const Picture inserted = ScreenPicture(98, 46, 120, 60);
  for (std::size_t row = 0; row < typed.size(); ++row) {
    EXPECT_EQ(inserted[row].substr(10), typed[row].substr(6, 13)) << row;
    EXPECT_EQ(inserted[row].substr(2, 2), typed[row].substr(2, 2)) << row;
  }
  // DEL takes the old "i" out again and pulls the "x" back.
  Run("\"ix\" Left Left Ins \"i\" Del Esc");
  EXPECT_EQ(ScreenPicture(98, 46, 120, 60), typed);
}

}  // namespace
}  // namespace editor::text
