#include "platform/cp437_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>

namespace platform {
namespace {

bool Ink(std::uint8_t code, int x, int y) { return (Cp437Glyph(code)[y] >> (7 - x)) & 1; }

bool HasInk(std::uint8_t code) {
  for (std::uint8_t row : Cp437Glyph(code)) {
    if (row != 0) return true;
  }
  return false;
}

// The row that the single horizontal line (C4h) fills edge to edge, and the column that the
// single vertical line (B3h) fills top to bottom; -1 when there is none.
int FullRow(std::uint8_t code) {
  for (int y = 0; y < 8; ++y) {
    if (Cp437Glyph(code)[y] == 0xFF) return y;
  }
  return -1;
}

int FullColumn(std::uint8_t code) {
  for (int x = 0; x < 8; ++x) {
    bool full = true;
    for (int y = 0; y < 8; ++y) full = full && Ink(code, x, y);
    if (full) return x;
  }
  return -1;
}

TEST(Cp437FontTest, BlankOnlyWhereCodePage437HasNoPicture) {
  EXPECT_FALSE(HasInk(0x00));
  EXPECT_FALSE(HasInk(0x20));
  for (int code = 0x01; code <= 0xFE; ++code) {
    if (code == 0x20) continue;
    EXPECT_TRUE(HasInk(static_cast<std::uint8_t>(code))) << std::hex << code;
  }
}

TEST(Cp437FontTest, PrintableAsciiGlyphsAreAllDifferent) {
  std::set<std::array<std::uint8_t, 8>> seen;
  for (int code = 0x21; code <= 0x7E; ++code) {
    std::span<const std::uint8_t, 8> glyph = Cp437Glyph(static_cast<std::uint8_t>(code));
    std::array<std::uint8_t, 8> rows;
    std::copy(glyph.begin(), glyph.end(), rows.begin());
    EXPECT_TRUE(seen.insert(rows).second) << std::hex << code;
  }
}

TEST(Cp437FontTest, SingleBoxDrawingLinesMeetAtTheSameRowAndColumn) {
  int row = FullRow(0xC4);
  int column = FullColumn(0xB3);
  ASSERT_GE(row, 0) << "C4h has no full-width row";
  ASSERT_GE(column, 0) << "B3h has no full-height column";
  EXPECT_EQ(FullRow(0xC5), row);
  EXPECT_EQ(FullColumn(0xC5), column);

  // Each character's arms reach the cell's edges on the shared row and column, and only those.
  struct Arms {
    std::uint8_t code;
    bool left, right, up, down;
  };
  const Arms cases[] = {
      {0xB3, false, false, true, true}, {0xB4, true, false, true, true},
      {0xBF, true, false, false, true}, {0xC0, false, true, true, false},
      {0xC1, true, true, true, false},  {0xC2, true, true, false, true},
      {0xC3, false, true, true, true},  {0xC4, true, true, false, false},
      {0xC5, true, true, true, true},   {0xD9, true, false, true, false},
      {0xDA, false, true, false, true},
  };
  for (const Arms& c : cases) {
    EXPECT_EQ(Ink(c.code, 0, row), c.left) << std::hex << int{c.code};
    EXPECT_EQ(Ink(c.code, 7, row), c.right) << std::hex << int{c.code};
    EXPECT_EQ(Ink(c.code, column, 0), c.up) << std::hex << int{c.code};
    EXPECT_EQ(Ink(c.code, column, 7), c.down) << std::hex << int{c.code};
  }
}

TEST(Cp437FontTest, DoubleLinesAndBlocksFillTheirPartOfTheCell) {
  // A double line is two separate strokes across the whole cell (a stroke may be several
  // pixels thick).
  int row_strokes = 0;
  int column_strokes = 0;
  bool previous_row = false, previous_column = false;
  for (int i = 0; i < 8; ++i) {
    bool full_row = Cp437Glyph(0xCD)[i] == 0xFF;
    bool full_column = true;
    for (int y = 0; y < 8; ++y) full_column = full_column && Ink(0xBA, i, y);
    row_strokes += full_row && !previous_row;
    column_strokes += full_column && !previous_column;
    previous_row = full_row;
    previous_column = full_column;
  }
  EXPECT_EQ(row_strokes, 2);
  EXPECT_EQ(column_strokes, 2);

  for (int y = 0; y < 8; ++y) {
    EXPECT_EQ(Cp437Glyph(0xDB)[y], 0xFF);                 // full block
    EXPECT_EQ(Cp437Glyph(0xDC)[y], y < 4 ? 0x00 : 0xFF);  // lower half
    EXPECT_EQ(Cp437Glyph(0xDF)[y], y < 4 ? 0xFF : 0x00);  // upper half
    EXPECT_EQ(Cp437Glyph(0xDD)[y], 0xF0);                 // left half
    EXPECT_EQ(Cp437Glyph(0xDE)[y], 0x0F);                 // right half
  }
}

}  // namespace
}  // namespace platform
