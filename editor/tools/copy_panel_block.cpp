/*
 * Turns a block marked on the reduced view into half-byte columns and panel rows, then copies it
 * within the panel or clears the place it came from. The conversion cuts the source at the view's
 * edges, and the copy and the clearing cut the destination at the panel's edges. When a block is
 * moved, the copy has to come before the clearing, which would otherwise leave blanks to copy.
 */
#include "editor/tools/copy_panel_block.h"

#include <algorithm>
#include <array>

namespace editor::tools {
namespace {

constexpr int LastRow = formats::PanelRows - 1;

// Even numbers are high halves: in a row starting 3Ah, nibble 0 is 3 and nibble 1 is 0Ah.
int NibbleOf(std::span<const std::uint8_t> row, int nibble) {
  const std::uint8_t byte = row[nibble / 2];
  return nibble % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

void PutNibble(std::span<std::uint8_t> row, int nibble, int value) {
  std::uint8_t& byte = row[nibble / 2];
  // The other half of the byte is kept: writing 5 into the high half of ABh gives 5Bh. `value`
  // must be 0 to 15, as a larger one would spill into the neighbouring half.
  byte = nibble % 2 == 0 ? static_cast<std::uint8_t>((byte & 0x0F) | (value << 4))
                         : static_cast<std::uint8_t>((byte & 0xF0) | value);
}

void ClearNibbles(std::span<std::uint8_t> row, int first, int last) {
  for (int n = first; n <= last; ++n) PutNibble(row, n, 0);
}

// Zero for a block wholly beyond the view's edges.
int BlockWidth(const PanelBlockMove& move) {
  // A block left of the view may come out with left 0 and right -3; the sum of -2 is taken as 0.
  return std::max(move.source_right - move.source_left + 1, 0);
}
int BlockHeight(const PanelBlockMove& move) {
  return std::max(move.source_bottom - move.source_top + 1, 0);
}

}  // namespace

PanelBlockMove ConvertReducedBlock(int left, int right, int top, int bottom, int destination_x,
                                   int destination_y, int view_left, std::size_t row_bytes) {
  constexpr int RowsPerReducedPixel = 4;
  // The last reduced row counts with all four of its panel rows: reduced rows 10 to 12 become 40
  // to 51.
  PanelBlockMove move = {left - view_left,          right - view_left,
                         top * RowsPerReducedPixel, bottom * RowsPerReducedPixel + RowsPerReducedPixel - 1,
                         destination_x - view_left, destination_y * RowsPerReducedPixel};
  // The cursor goes over the whole screen, the view covers only the panel's width: the parts
  // of the block beyond the view's edges hold no panel and are cut off, the destination
  // shifted with the source's first column and row so the rest lands where it showed.
  const int last_nibble = static_cast<int>(row_bytes) * 2 - 1;
  // A source starting at -5 with its destination at 20 becomes 0 and 25, so each remaining half
  // byte still lands where it would have without the cut.
  if (move.source_left < 0) {
    move.destination_left -= move.source_left;
    move.source_left = 0;
  }
  if (move.source_top < 0) {
    move.destination_top -= move.source_top;
    move.source_top = 0;
  }
  // Cutting the right or bottom edge leaves the first column and row in place, so the destination
  // stays. With 80 bytes to a row the last half byte is 159.
  move.source_right = std::min(move.source_right, last_nibble);
  move.source_bottom = std::min(move.source_bottom, LastRow);
  return move;
}

void PanelBlockCopy(const formats::PanelBlocks& panel, std::size_t row_bytes,
                    const PanelBlockMove& move) {
  const int shift_rows = move.destination_top - move.source_top;
  const int shift_nibbles = move.destination_left - move.source_left;
  if (shift_rows == 0 && shift_nibbles == 0) return;
  const int width = BlockWidth(move);
  const int height = BlockHeight(move);
  const int panel_nibbles = static_cast<int>(row_bytes) * 2;
  std::array<std::uint8_t, formats::PanelRowStride> source{};

  auto copy_row = [&](int i) {
    const int to = move.destination_top + i;
    if (to > LastRow) return;
    // Through a copy of the source row: a block moved along its own rows overlaps itself.
    const auto from = panel.Row(move.source_top + i);
    std::copy(from.begin(), from.end(), source.begin());
    const auto destination = panel.Row(to);
    for (int k = 0; k < width; ++k) {
      const int n = move.destination_left + k;
      // Columns off either side are skipped one by one, so the visible part of a block that
      // overhangs the edge is still copied.
      if (n < 0 || n >= panel_nibbles) continue;
      PutNibble(destination, n, NibbleOf(source, move.source_left + k));
    }
  };
  if (shift_rows > 0) {
    // Moving rows 0 to 7 down by 4 writes row 0 onto row 4, so row 4 must have been copied to row
    // 8 by then.
    for (int i = height - 1; i >= 0; --i) copy_row(i);
  } else {
    for (int i = 0; i < height; ++i) copy_row(i);
  }
}

void ClearPanelSource(const formats::PanelBlocks& panel, std::size_t row_bytes,
                      const PanelBlockMove& move, SourceClearing clearing) {
  const int width = BlockWidth(move);
  const int destination_right =
      std::min(move.destination_left + width - 1, static_cast<int>(row_bytes) * 2 - 1);
  const int destination_bottom = std::min(move.destination_top + BlockHeight(move) - 1, LastRow);
  // Both ranges are inclusive, so sharing a single half byte already counts as an overlap.
  const bool columns_overlap =
      move.destination_left <= move.source_right && move.source_left <= destination_right;

  if (width == 0) return;
  for (int y = move.source_bottom; y >= move.source_top; --y) {
    const auto row = panel.Row(y);
    const bool covered = clearing == SourceClearing::UncoveredPart && columns_overlap &&
                         y >= move.destination_top && y <= destination_bottom;
    if (!covered) {
      ClearNibbles(row, move.source_left, move.source_right);
    } else if (move.destination_left < move.source_left) {
      // Moved left: source 10 to 19 placed at 6 covers up to 15, so 16 to 19 are cleared.
      ClearNibbles(row, destination_right + 1, move.source_right);
    } else if (move.destination_left > move.source_left) {
      // Moved right: the same source placed at 13 leaves 10 to 12 to clear. With equal left edges
      // the row is wholly covered and nothing is cleared.
      ClearNibbles(row, move.source_left, move.destination_left - 1);
    }
  }
}

}  // namespace editor::tools
