#pragma once

#include <cstddef>

// Where a panel pixel's byte lies in the four panel blocks.
namespace editor::tools {

// A byte of the panel: the block (0..3) that holds its row and the offset inside that block.
struct PanelByteLocation {
  int block = 0;
  std::size_t offset = 0;
};

// The byte of panel row `row` (0..767) that holds pixel column `column` (0..1599): block
// row / 192; inside it the even rows from offset 0 and the odd rows from 5000h, 200 bytes a
// row. The pixel's bit is 80h >> (column & 7).
constexpr PanelByteLocation PanelByteAddress(int row, int column) {
  const int r = row % 192;
  return {row / 192, static_cast<std::size_t>((r & 1) * 0x5000 + (r >> 1) * 200 + (column >> 3))};
}

}  // namespace editor::tools
