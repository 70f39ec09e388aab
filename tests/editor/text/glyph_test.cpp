#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/text/alphabet.h"
#include "editor/text/font_area.h"
#include "editor/text/glyph_columns.h"
#include "editor/text/glyph_drawing.h"
#include "test_font.h"
#include "fixtures/tool_fixture.h"

namespace editor::text {
namespace {

using testing::TestAlphabet;

// Alphabet 1: 8 x 12 (two bytes a column); alphabet 2: 4 x 8 (one byte a column).
TestAlphabet Cell8x12() {
  TestAlphabet alphabet{8, 12, {}};
  alphabet.glyphs['A'] = std::vector<std::uint32_t>(8, 0xFFF);
  alphabet.glyphs['i'] = {0, 0, 0, 0x0FF, 0x0FF, 0, 0, 0};
  alphabet.glyphs['n'] = {0, 0, 0x00F, 0, 0x00F, 0x00F, 0, 0};  // ink 2..5, a gap at 3
  alphabet.glyphs['a'] = {0, 0, 0x003, 0x003, 0, 0, 0, 0};
  alphabet.glyphs['`'] = {0, 0, 0, 0x800, 0, 0, 0, 0};
  alphabet.glyphs['\''] = {0, 0, 0, 0, 0x800, 0, 0, 0};
  alphabet.glyphs['C'] = {0x0F0, 0, 0, 0, 0, 0, 0, 0};
  alphabet.glyphs[','] = {0, 0x001, 0, 0, 0, 0, 0, 0};
  return alphabet;
}

TestAlphabet Cell4x8() {
  TestAlphabet alphabet{4, 8, {}};
  alphabet.glyphs['A'] = {0x01, 0x80, 0, 0};
  return alphabet;
}

TEST(GlyphColumnsTest, ColumnsAreLittleEndianWordsAtTheCellsPlace) {
  // A raw image: alphabet 1 of 8 x 12 at data offset 20, so "A" (33 cells past the space) at
  // 512 + 20 + 33 * 8 * 2; its column 1 is the bytes 34h 12h.
  std::vector<std::uint8_t> font(2048);
  font[0] = '1';
  font[512] = 8;
  font[513] = 12;
  font[515] = 20;
  const std::size_t a_at = 512 + 20 + 33 * 16;
  font[a_at + 2] = 0x34;
  font[a_at + 3] = 0x12;
  TextState text;
  SelectAlphabet(text, font);
  EXPECT_EQ(ColumnBytes(text), 2);
  EXPECT_EQ(text.line_gap, 2);
  // The renderer reads four bytes: column 2's bytes ride along above H.
  font[a_at + 4] = 0x01;
  EXPECT_EQ(GlyphColumnWord(text, font, 'A', 1), 0x00011234u);
  EXPECT_EQ(GlyphColumnPrefix(text, font, 'A', 1, 2), 0x1234u);
  // Past the end of the image nothing is read.
  text.glyph_data = static_cast<std::uint16_t>(font.size() - 1);
  font.back() = 0xAB;
  EXPECT_EQ(GlyphColumnWord(text, font, ' ', 0), 0xABu);
}

TEST(GlyphColumnsTest, MeasureFindsTheInkedColumns) {
  const std::vector<std::uint8_t> font = testing::MakeFontFile('1', {Cell8x12()});
  TextState text;
  SelectAlphabet(text, font);
  struct Case {
    std::uint8_t code;
    int first, end, width;
  };
  const Case cases[] = {
      {'n', 2, 6, 4},  // a blank column inside the glyph does not end it
      {'i', 3, 5, 2}, {'C', 0, 1, 1}, {' ', 0, 8, 8},  // a space spans its cell
      {'x', 8, 8, 0},                                  // no ink
  };
  for (const Case& c : cases) {
    const GlyphExtent extent = MeasureGlyph(text, font, c.code);
    EXPECT_EQ(extent.first, c.first) << c.code;
    EXPECT_EQ(extent.end, c.end) << c.code;
    EXPECT_EQ(extent.width, c.width) << c.code;
  }
}

class GlyphDrawingTest : public tools::testing::ToolTest {
 protected:
  void Begin(char mx = '1', char my = '1') {
    Start();
    editor().text.mx = mx;
    editor().text.my = my;
    testing::InstallFont(editor(), testing::MakeFontFile('2', {Cell8x12(), Cell4x8()}));
  }
  // The panel's ink as rows of text, columns x0..x1, rows y0..y1.
  std::vector<std::string> PanelPicture(int x0, int y0, int x1, int y1) {
    std::vector<std::string> rows;
    for (int y = y0; y <= y1; ++y) {
      std::string row;
      for (int x = x0; x <= x1; ++x) row += PanelPixel(x, y) ? '#' : '.';
      rows.push_back(row);
    }
    return rows;
  }
};

TEST_F(GlyphDrawingTest, PanelGlyphScalesByMxAndMyUpToTheBaseline) {
  Begin('2', '3');
  EXPECT_EQ(editor().text.cell_width, 16);
  EXPECT_EQ(editor().text.line_pitch, 42);
  DrawGlyphOnPanel(editor(), 'A', 100, 300);
  EXPECT_EQ(PanelInk(), 16 * 36);
  EXPECT_TRUE(PanelPixel(100, 265) && PanelPixel(115, 300));
  EXPECT_FALSE(PanelPixel(99, 300) || PanelPixel(116, 300) || PanelPixel(100, 264) ||
               PanelPixel(100, 301));
  EXPECT_EQ(editor().surface.drawing.plot_mode, surface::PlotMode::Xor) << "left as it was";
  EXPECT_TRUE(ScreenPixel(100 / 4 + editor().surface.format.reduced_view_left, 300 / 4))
      << "the reduced view's pixel";
}

TEST_F(GlyphDrawingTest, BitZeroIsTheBaselineRowAndBitHMinusOneTheTop) {
  Begin();
  editor().text.alphabet = '2';
  SelectAlphabet(editor().text, FontAreaOf(editor()));
  DrawGlyphOnPanel(editor(), 'A', 8, 20);
  EXPECT_EQ(PanelPicture(8, 12, 11, 21), (std::vector<std::string>{
                                             "....",
                                             ".#..",  // row 13: bit 7 of column 1
                                             "....",
                                             "....",
                                             "....",
                                             "....",
                                             "....",
                                             "....",
                                             "#...",  // row 20, the baseline: bit 0 of column 0
                                             "....",
                                         }));
}

TEST_F(GlyphDrawingTest, ScreenGlyphStartsWithItsFirstInkedColumnAtTheCursor) {
  Begin('2');
  editor().surface.cursor.target = {40, 50};
  DrawGlyphOnScreen(editor(), 'n');
  // Columns 2, 4 and 5 doubled, the blank column 3 left out: 8 screen columns from x 40.
  EXPECT_EQ(ScreenPicture(39, 46, 48, 50), (std::vector<std::string>{
                                               "..........",
                                               ".##..####.",
                                               ".##..####.",
                                               ".##..####.",
                                               ".##..####.",
                                           }));
  EXPECT_EQ(ScreenInk(), 6 * 4);
}

// Each composed character matches its parts drawn one by one on a fresh panel.
class ComposedCharacterTest : public GlyphDrawingTest {
 protected:
  void SetUp() override {
    Begin();
    std::array<std::uint8_t, 46>& table = editor().files.accent_table;
    table[11] = 0x85;  // a grave
    table[10] = 0x90;  // A grave
    table[40] = 0x80;  // C cedilla
    table[42] = 0xEF;  // a lone acute
  }
  std::vector<std::string> Drawn() { return PanelPicture(0, 0, 31, 40); }
};

TEST_F(ComposedCharacterTest, AccentedVowelsAndCedillasShareOneCell) {
  struct Case {
    std::uint8_t code;
    std::uint8_t accent;
    int accent_raise;
    std::uint8_t letter;
    int advance;
  };
  const Case cases[] = {
      {0x85, '`', 0, 'a', 8},  // small letter: the accent on the baseline
      {0x90, '`', 2, 'A', 8},  // capital: the accent two rows up
      {0x80, ',', 0, 'C', 8},  // cedilla
      {0xEF, '\'', 0, 0, 0},   // a lone accent, the next character on top of it
  };
  for (const Case& c : cases) {
    SetUp();
    if (c.letter != 0) DrawGlyphOnPanel(editor(), c.letter, 8, 30);
    DrawGlyphOnPanel(editor(), c.accent, 8, 30 - c.accent_raise);
    const std::vector<std::string> expected = Drawn();

    SetUp();
    int x = 8;
    DrawComposedCharacter(editor(), c.code, x, 30);
    EXPECT_EQ(Drawn(), expected) << int{c.code};
    EXPECT_EQ(x, 8 + c.advance) << int{c.code};
  }
  SetUp();
  int x = 8;
  DrawComposedCharacter(editor(), 0x81, x, 30);
  EXPECT_EQ(PanelInk(), 0) << "a code not in the table";
  EXPECT_EQ(x, 8);
}

}  // namespace
}  // namespace editor::text
