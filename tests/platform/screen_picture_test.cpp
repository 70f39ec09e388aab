/*
 * Checks how CGA video memory becomes a 640 x 200 picture, both in colour and as a one-bit bitmap.
 * A test fills in the fixture's ScreenState (mode, palette, cursor and raw video bytes), renders
 * it, and reads back single pixels or whole 8 x 8 character cells. The colour renderer writes into
 * the fixture's pixel buffer, so Render has to run again after a change of state before Pixel or
 * CellShows can see it. The mono renderer returns a bitmap of its own and leaves that buffer
 * alone.
 */
#include "platform/screen_picture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/cp437_font.h"

namespace platform {
namespace {

constexpr std::uint32_t Black = 0x000000;

class ScreenPicture : public ::testing::Test {
 protected:
  // ScreenState holds 16 KiB: keep it off the stack.
  std::unique_ptr<ScreenState> screen = std::make_unique<ScreenState>();
  // The fill value is neither black nor a plain 24-bit colour, so a pixel the first render fails
  // to write cannot pass for a black one.
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(640 * 200, 0xDEADBEEF);

  std::uint32_t Pixel(int x, int y) const { return pixels[y * 640 + x]; }
  void Render(bool blink_on = true) { RenderScreenRgb(*screen, blink_on, pixels); }
  // A text cell is two bytes, character then attribute, with 80 cells to a row: row 24, column 79
  // lands at offsets 3998 and 3999.
  void PutCell(int row, int column, std::uint8_t character, std::uint8_t attribute) {
    screen->video[(row * 80 + column) * 2] = character;
    screen->video[(row * 80 + column) * 2 + 1] = attribute;
  }
  // Whether the cell's 8 x 8 pixels show `glyph_lines` in `ink` on `paper`.
  ::testing::AssertionResult CellShows(int row, int column, const std::uint8_t* glyph_lines,
                                       std::uint32_t ink, std::uint32_t paper) const {
    for (int line = 0; line < 8; ++line) {
      for (int bit = 0; bit < 8; ++bit) {
        // The top bit is the leftmost pixel. The shift is done in int, so bits pushed past the
        // byte survive, and the mask drops them.
        const bool lit = (glyph_lines[line] << bit) & 0x80;
        const std::uint32_t got = Pixel(column * 8 + bit, row * 8 + line);
        if (got != (lit ? ink : paper)) {
          return ::testing::AssertionFailure()
                 << "line " << line << " pixel " << bit << " is " << std::hex << got;
        }
      }
    }
    return ::testing::AssertionSuccess();
  }
  // Returns a copy that a test may alter, as the cursor test does to add its underline.
  std::array<std::uint8_t, 8> Glyph(std::uint8_t character) const {
    const auto glyph = Cp437Glyph(character);
    std::array<std::uint8_t, 8> lines{};
    std::copy(glyph.begin(), glyph.end(), lines.begin());
    return lines;
  }
};

// Even rows start at (row / 2) * 80 and odd rows at the same offset plus 0x2000, eight pixels to a
// byte. Pixel 9 of row 4 is therefore bit 0x40 of byte 2 * 80 + 1, and row 199 starts at 0x2000 +
// 99 * 80.
TEST_F(ScreenPicture, Mode6InterleavesRowsAndDrawsInTheForegroundColour) {
  screen->mode = 6;
  screen->palette = 0x3F;                  // as the BIOS mode set leaves it: white ink
  screen->video[0] = 0x80;                 // row 0, pixel 0
  screen->video[0x2000 + 79] = 0x01;       // row 1, pixel 639
  screen->video[2 * 80 + 1] = 0x40;        // row 4, pixel 9
  screen->video[0x2000 + 99 * 80] = 0xC0;  // row 199, pixels 0 and 1
  Render();
  EXPECT_EQ(Pixel(0, 0), 0xFFFFFFu);
  EXPECT_EQ(Pixel(1, 0), Black);
  EXPECT_EQ(Pixel(639, 1), 0xFFFFFFu);
  EXPECT_EQ(Pixel(0, 1), Black);
  EXPECT_EQ(Pixel(9, 4), 0xFFFFFFu);
  EXPECT_EQ(Pixel(9, 5), Black);
  EXPECT_EQ(Pixel(0, 199), 0xFFFFFFu);
  EXPECT_EQ(Pixel(1, 199), 0xFFFFFFu);
  EXPECT_EQ(Pixel(2, 199), Black);
  EXPECT_EQ(Pixel(0, 198), Black);

  // The low four bits of the palette pick the ink, so 0x3C draws in CgaColours[12], while unlit
  // pixels stay black.
  for (std::uint8_t colour = 0; colour < 16; ++colour) {
    screen->palette = static_cast<std::uint8_t>(0x30 | colour);
    Render();
    EXPECT_EQ(Pixel(0, 0), CgaColours[colour]) << int{colour};
    EXPECT_EQ(Pixel(1, 0), Black) << int{colour};
  }
}

// Each byte holds four pixels, the leftmost in the top two bits, and each pixel covers two
// columns: pixel 3 fills columns 6 and 7. Values 1, 2 and 3 give colours 11, 13 and 15 with the
// palette a new ScreenState has.
TEST_F(ScreenPicture, Mode4DrawsTwoBitPixelsTwiceAsWide) {
  screen->mode = 4;
  screen->video[0] = 0b00'01'10'11;   // row 0, pixels 0..3
  screen->video[0x2000 + 79] = 0b11;  // row 1, last pixel
  Render();
  const std::uint32_t expected[] = {Black, CgaColours[11], CgaColours[13], CgaColours[15]};
  for (int pixel = 0; pixel < 4; ++pixel) {
    EXPECT_EQ(Pixel(2 * pixel, 0), expected[pixel]) << pixel;
    EXPECT_EQ(Pixel(2 * pixel + 1, 0), expected[pixel]) << pixel;
  }
  EXPECT_EQ(Pixel(638, 1), CgaColours[15]);
  EXPECT_EQ(Pixel(639, 1), CgaColours[15]);
  EXPECT_EQ(Pixel(637, 1), Black);
}

// The low four bits of the attribute are the ink and bits 4 to 6 the paper: 0x9E gives ink 14 and
// paper (0x9E >> 4) & 7 = 1.
TEST_F(ScreenPicture, Mode3DrawsGlyphsInTheAttributeColours) {
  screen->mode = 3;
  PutCell(0, 0, 'A', 0x1E);     // yellow on blue
  PutCell(24, 79, 0xC9, 0x9E);  // a box corner; the blink bit does not change the background
  PutCell(12, 40, 'g', 0x70);   // black on light grey
  Render();
  EXPECT_TRUE(CellShows(0, 0, Glyph('A').data(), CgaColours[0xE], CgaColours[1]));
  EXPECT_TRUE(CellShows(24, 79, Glyph(0xC9).data(), CgaColours[0xE], CgaColours[1]));
  EXPECT_TRUE(CellShows(12, 40, Glyph('g').data(), Black, CgaColours[7]));
  // Ink and paper are both black here, so this only shows that a cell nobody wrote stays dark.
  EXPECT_TRUE(CellShows(0, 1, Glyph(0).data(), Black, Black));
}

TEST_F(ScreenPicture, Mode2ShowsTheColoursAsAnRgbMonitorDoes) {
  // The colour burst bit of mode 2 reaches only a composite monitor; the RGBI output keeps the
  // colours, so the batch lister's white-on-blue bars stay blue.
  screen->mode = 2;
  PutCell(0, 0, 'M', 0x1E);
  Render();
  EXPECT_TRUE(CellShows(0, 0, Glyph('M').data(), CgaColours[14], CgaColours[1]));
}

TEST_F(ScreenPicture, TextCursorIsASteadyUnderlineInTheForeground) {
  screen->mode = 3;
  PutCell(5, 10, 'y', 0x4A);
  screen->cursor_row = 5;
  screen->cursor_column = 10;
  // The cursor fills the bottom two of the cell's eight lines with the cell's own ink and leaves
  // the glyph above it as it was.
  std::array<std::uint8_t, 8> with_cursor = Glyph('y');
  with_cursor[6] = 0xFF;
  with_cursor[7] = 0xFF;

  screen->cursor_visible = true;
  Render();
  EXPECT_TRUE(CellShows(5, 10, with_cursor.data(), CgaColours[0xA], CgaColours[4]));
  // The off phase of the blink removes the cursor lines but not the glyph.
  Render(false);
  EXPECT_TRUE(CellShows(5, 10, Glyph('y').data(), CgaColours[0xA], CgaColours[4]));
  screen->cursor_visible = false;
  Render();
  EXPECT_TRUE(CellShows(5, 10, Glyph('y').data(), CgaColours[0xA], CgaColours[4]));

  screen->cursor_visible = true;
  screen->cursor_row = 25;  // off the screen: nothing is drawn
  Render();
  EXPECT_TRUE(CellShows(5, 10, Glyph('y').data(), CgaColours[0xA], CgaColours[4]));
  // The column is still 10, so a cursor clamped to the last row would show up in this cell.
  EXPECT_TRUE(CellShows(24, 10, Glyph(0).data(), Black, Black));
}

TEST_F(ScreenPicture, OtherModesShowADarkScreen) {
  screen->mode = 0x13;
  // Every bit is set so that any drawing from video memory would light pixels.
  screen->video.fill(0xFF);
  Render();
  for (std::uint32_t pixel : pixels) ASSERT_EQ(pixel, Black);
}

TEST_F(ScreenPicture, MonoGraphicsModesTakeLitPixelsAsInk) {
  screen->mode = 6;
  screen->palette = 0;  // black ink is still ink on paper
  screen->video[0] = 0xA0;
  screen->video[0x2000 + 99 * 80 + 79] = 0x01;
  MonoBitmap bitmap = RenderScreenMono(*screen);
  ASSERT_EQ(bitmap.width, 640);
  ASSERT_EQ(bitmap.height, 200);
  EXPECT_TRUE(bitmap.Get(0, 0));
  EXPECT_FALSE(bitmap.Get(1, 0));
  EXPECT_TRUE(bitmap.Get(2, 0));
  EXPECT_TRUE(bitmap.Get(639, 199));
  EXPECT_FALSE(bitmap.Get(639, 198));

  screen->mode = 4;
  screen->video[0] = 0b00'10'00'01;
  bitmap = RenderScreenMono(*screen);
  // Any nonzero pixel value counts as ink: 00 10 00 01 lights pixels 1 and 3, which are columns 2,
  // 3, 6 and 7.
  const bool expected[] = {false, false, true, true, false, false, true, true};
  for (int x = 0; x < 8; ++x) EXPECT_EQ(bitmap.Get(x, 0), expected[x]) << x;
  // The 0x01 left in the last byte by the mode 6 half is now a two-bit pixel of value 1, so it
  // lights both columns.
  EXPECT_TRUE(bitmap.Get(638, 199));
  EXPECT_TRUE(bitmap.Get(639, 199));
}

TEST_F(ScreenPicture, MonoTextInvertsCellsOnAColouredBackground) {
  screen->mode = 2;
  PutCell(0, 0, 'W', 0x07);
  PutCell(0, 1, 'W', 0x17);
  PutCell(24, 79, 'W', 0x80);  // blink bit only: black background
  // Cell 0, 0 is compared with the plain glyph on all eight lines, so this visible cursor must not
  // appear in the mono picture.
  screen->cursor_visible = true;
  screen->cursor_row = 0;
  screen->cursor_column = 0;
  const MonoBitmap bitmap = RenderScreenMono(*screen);
  const auto glyph = Cp437Glyph('W');
  for (int line = 0; line < 8; ++line) {
    for (int bit = 0; bit < 8; ++bit) {
      const bool lit = (glyph[line] << bit) & 0x80;
      EXPECT_EQ(bitmap.Get(bit, line), lit) << line << "," << bit;
      EXPECT_EQ(bitmap.Get(8 + bit, line), !lit) << line << "," << bit;
      EXPECT_EQ(bitmap.Get(632 + bit, 192 + line), lit) << line << "," << bit;
    }
  }
}

}  // namespace
}  // namespace platform
