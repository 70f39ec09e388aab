#include "editor/tools/panel_address.h"

#include <gtest/gtest.h>

#include "formats/panel_layout.h"

namespace editor::tools {
namespace {

TEST(PanelByteAddress, RowsInterleaveInsideFourBlocks) {
  struct Case {
    int row, column;
    int block;
    std::size_t offset;
  };
  const Case cases[] = {
      {0, 0, 0, 0},
      {0, 7, 0, 0},
      {0, 8, 0, 1},
      {1, 0, 0, 0x5000},  // odd rows from 20,480
      {2, 0, 0, 200},     // the next even row, 200 bytes on
      {191, 1599, 0, 0x5000 + 95 * 200 + 199},
      {192, 0, 1, 0},  // the next block starts again at 0
      {387, 80, 2, 0x5000 + 1 * 200 + 10},
      {767, 1599, 3, 20480 + 95 * 200 + 199},
  };
  for (const Case& c : cases) {
    const PanelByteLocation at = PanelByteAddress(c.row, c.column);
    EXPECT_EQ(at.block, c.block) << c.row << "," << c.column;
    EXPECT_EQ(at.offset, c.offset) << c.row << "," << c.column;
  }
}

// The address agrees with the panel layout that the file codec and printing use.
TEST(PanelByteAddress, AgreesWithThePanelLayout) {
  formats::PanelMemory memory;
  const formats::PanelBlocks blocks = memory.Blocks();
  for (int row = 0; row < formats::PanelRows; row += 7) {
    const PanelByteLocation at = PanelByteAddress(row, 1599);
    EXPECT_EQ(&blocks.BlockAt(at.block)[at.offset], &blocks.Row(row)[199]) << row;
  }
}

}  // namespace
}  // namespace editor::tools
