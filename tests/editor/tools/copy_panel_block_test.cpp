#include "editor/tools/copy_panel_block.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace editor::tools {
namespace {

using Picture = std::vector<std::string>;
// The view spans columns 200 to 439. Each stands for 4 panel pixels, which gives 240 x 4 = 960
// pixels, or 120 bytes a row.
constexpr int ViewLeft = 200;  // the 960-pixel format's reduced view
constexpr std::size_t RowBytes = 120;

class PanelBlockCopyTest : public ::testing::Test {
 protected:
  formats::PanelBlocks Panel() { return memory_.Blocks(); }
  void Set(int y, std::size_t byte, std::uint8_t value) { Panel().Row(y)[byte] = value; }
  std::uint8_t Get(int y, std::size_t byte) { return Panel().Row(y)[byte]; }
  // Bytes first..last of every row y0..y1 as hexadecimal text.
  Picture Bytes(int y0, int y1, std::size_t first, std::size_t last) {
    Picture rows;
    for (int y = y0; y <= y1; ++y) {
      std::string row;
      for (std::size_t b = first; b <= last; ++b) {
        constexpr char Digits[] = "0123456789ABCDEF";
        row += Digits[Get(y, b) >> 4];
        row += Digits[Get(y, b) & 15];
        row += b < last ? " " : "";
      }
      rows.push_back(row);
    }
    return rows;
  }
  // Moves the reduced-view block and clears the strip it left, as PAINEL "Mover" does.
  void Move(int left, int right, int top, int bottom, int x, int y) {
    const PanelBlockMove move = ConvertReducedBlock(left, right, top, bottom, x, y, ViewLeft, RowBytes);
    PanelBlockCopy(Panel(), RowBytes, move);
    ClearPanelSource(Panel(), RowBytes, move, SourceClearing::UncoveredPart);
  }

  formats::PanelMemory memory_;
};

TEST_F(PanelBlockCopyTest, ReducedPixelsBecomeHalfBytesAndFourRows) {
  struct Case {
    int left, right, top, bottom, x, y;
    PanelBlockMove expected;
  };
  const Case cases[] = {
      {200, 201, 0, 0, 201, 1, {0, 1, 0, 3, 1, 4}},
      {203, 210, 2, 5, 200, 0, {3, 10, 8, 23, 0, 0}},
      {439, 439, 191, 191, 439, 191, {239, 239, 764, 767, 239, 764}},
      // Cut at the view's edges: left of it (the destination moves with the cut), right of
      // it, and wholly outside (nothing left to copy).
      {190, 201, 0, 0, 195, 0, {0, 1, 0, 3, 5, 0}},
      {430, 460, 0, 0, 100, 0, {230, 239, 0, 3, -100, 0}},
      {0, 150, 0, 0, 300, 0, {0, -50, 0, 3, 300, 0}},
      {500, 639, 0, 0, 201, 0, {300, 239, 0, 3, 1, 0}},
  };
  for (const Case& c : cases) {
    const PanelBlockMove move =
        ConvertReducedBlock(c.left, c.right, c.top, c.bottom, c.x, c.y, ViewLeft, RowBytes);
    EXPECT_EQ(move.source_left, c.expected.source_left);
    EXPECT_EQ(move.source_right, c.expected.source_right);
    EXPECT_EQ(move.source_top, c.expected.source_top);
    EXPECT_EQ(move.source_bottom, c.expected.source_bottom);
    EXPECT_EQ(move.destination_left, c.expected.destination_left);
    EXPECT_EQ(move.destination_top, c.expected.destination_top);
  }
}

TEST_F(PanelBlockCopyTest, OneReducedPixelRightShiftsFourPixelsAndClearsTheStrip) {
  for (int y = 0; y < 4; ++y) Set(y, 0, 0xFF);
  // Half bytes 0 and 1 go to 1 and 2. Half byte 1 is both source and destination, so it keeps its
  // ink and only half byte 0 is cleared.
  Move(200, 201, 0, 0, 201, 0);
  EXPECT_EQ(Bytes(0, 4, 0, 1), (Picture{"0F F0", "0F F0", "0F F0", "0F F0", "00 00"}));
}

TEST_F(PanelBlockCopyTest, KeepsTheHalvesBesideTheBlock) {
  // The low half of byte 0 goes to the low half of byte 1, whose high half is someone else's.
  for (int y = 0; y < 4; ++y) {
    Set(y, 0, 0xA5);
    Set(y, 1, 0xC0);
  }
  Move(201, 201, 0, 0, 203, 0);
  EXPECT_EQ(Bytes(0, 0, 0, 1), (Picture{"A0 C5"}));
  // And a half byte into the high half of the next byte, across the byte boundary.
  Set(4, 2, 0x0C);
  Set(4, 3, 0x33);
  for (int y = 5; y < 8; ++y) Set(y, 2, 0x0C);
  Move(205, 205, 1, 1, 206, 1);
  EXPECT_EQ(Bytes(4, 4, 2, 3), (Picture{"00 C3"}));
}

TEST_F(PanelBlockCopyTest, ShiftsAcrossBytesBothWays) {
  // Three half bytes starting in a low half, moved left by one half byte and back.
  for (int y = 0; y < 4; ++y) {
    Set(y, 10, 0x1A);
    Set(y, 11, 0xBC);
  }
  // Half bytes 20 to 23 hold 1, A, B, C. Moving 21 to 23 one to the left overwrites the 1 and
  // clears the vacated 23, giving A, B, C, 0.
  Move(221, 223, 0, 0, 220, 0);
  EXPECT_EQ(Bytes(0, 0, 10, 11), (Picture{"AB C0"}));
  Move(220, 222, 0, 0, 221, 0);
  EXPECT_EQ(Bytes(0, 0, 10, 11), (Picture{"0A BC"}));
}

TEST_F(PanelBlockCopyTest, OverlappingMovesDownAndUpCopyEveryRowOnce) {
  for (int y = 0; y < 12; ++y) Set(y, 0, static_cast<std::uint8_t>(y + 1));
  // Rows 0 to 11 go to 4 to 15, so the two areas overlap in rows 4 to 11. Copying from the top
  // would overwrite row 4 before it was read, and the values 1 to 4 would repeat down the block.
  Move(200, 201, 0, 2, 200, 1);  // down by 4 rows
  Picture expected;
  for (int y = 0; y < 4; ++y) expected.push_back("00");
  for (int y = 4; y < 16; ++y) {
    constexpr char Digits[] = "0123456789ABCDEF";
    expected.push_back(std::string{'0', Digits[y - 3]});
  }
  EXPECT_EQ(Bytes(0, 15, 0, 0), expected);
  Move(200, 201, 1, 3, 200, 0);  // and back up
  EXPECT_EQ(Bytes(0, 11, 0, 0)[11], "0C");
  EXPECT_EQ(Bytes(12, 15, 0, 0), (Picture{"00", "00", "00", "00"}));
}

TEST_F(PanelBlockCopyTest, CopyOntoItselfChangesNothing) {
  Set(0, 0, 0x5A);
  const PanelBlockMove move = ConvertReducedBlock(200, 203, 0, 0, 200, 0, ViewLeft, RowBytes);
  PanelBlockCopy(Panel(), RowBytes, move);
  ClearPanelSource(Panel(), RowBytes, move, SourceClearing::UncoveredPart);
  EXPECT_EQ(Get(0, 0), 0x5A);
}

TEST_F(PanelBlockCopyTest, NothingIsWrittenPastThePanelsWidthOrLastRow) {
  for (int y = 760; y < 768; ++y) {
    Set(y, 119, 0xFF);
    Set(y, 120, 0x5A);  // memory beyond the 960-pixel width
  }
  // The destination would be half bytes 239 and 240 in rows 764 to 771. Half byte 240 lies in byte
  // 120, past the width, and rows from 768 on lie below the panel, so both are dropped. What
  // remains is the low half of byte 119 in the last four rows.
  Move(438, 439, 190, 191, 439, 191);
  EXPECT_EQ(Bytes(760, 767, 119, 120),
            (Picture{"00 5A", "00 5A", "00 5A", "00 5A", "0F 5A", "0F 5A", "0F 5A", "0F 5A"}));
}

TEST_F(PanelBlockCopyTest, ABlockReachingBeyondTheViewMovesOnlyThePanelsPart) {
  // Left of the view: the panel's part of the block lands where it showed.
  for (int y = 0; y < 4; ++y) Set(y, 0, 0xAB);
  Set(767, 119, 0x77);
  Move(190, 201, 0, 0, 195, 0);
  EXPECT_EQ(Bytes(0, 4, 0, 3),
            (Picture{"00 00 0A B0", "00 00 0A B0", "00 00 0A B0", "00 00 0A B0", "00 00 00 00"}));
  // Right of the view the cursor finds no panel: the block's panel part moves, nothing else.
  for (int y = 0; y < 4; ++y) Set(y, 119, 0x0C);
  Move(439, 639, 0, 0, 203, 0);
  EXPECT_EQ(Bytes(0, 0, 0, 1), (Picture{"00 0C"}));
  EXPECT_EQ(Get(0, 119), 0x00);
  EXPECT_EQ(Get(767, 119), 0x77);
  // Wholly outside: nothing changes.
  Move(0, 150, 0, 0, 203, 0);
  EXPECT_EQ(Bytes(0, 0, 0, 3), (Picture{"00 0C 0A B0"}));
}

TEST_F(PanelBlockCopyTest, ErasingClearsTheWholeBlockOnly) {
  for (int y = 0; y < 8; ++y) {
    Set(y, 0, 0xFF);
    Set(y, 1, 0xFF);
  }
  const PanelBlockMove erase = ConvertReducedBlock(201, 202, 0, 0, 201, 0, ViewLeft, RowBytes);
  ClearPanelSource(Panel(), RowBytes, erase, SourceClearing::WholeBlock);
  EXPECT_EQ(Bytes(0, 4, 0, 1), (Picture{"F0 0F", "F0 0F", "F0 0F", "F0 0F", "FF FF"}));
}

}  // namespace
}  // namespace editor::tools
