/*
 * Moves the visible part of the panel between panel memory and video memory. StoreScreen and
 * LoadScreen bind TransferScreen to the editor's window position, and TransferScreen splits the
 * 192 rows into 96 pairs, because both memories keep even and odd rows apart. Screen rows 192 to
 * 199 are not touched. StoreScreen writes at the position held at that moment, so it has to run
 * before the window moves.
 */
#include "editor/surface/screen_window.h"

#include <algorithm>
#include <cassert>

#include "editor/editor.h"
#include "editor/surface/panel_memory.h"
#include "platform/machine.h"
#include "platform/memory_map.h"

namespace editor::surface {
namespace {

constexpr int RowPairsPerHalf = 96;
constexpr int RowPairsPerWindowRow = 12;  // 24 panel rows
constexpr std::size_t BytesPerWindowColumn = 10;

// One row pair: the even row and the odd row, each 80 bytes.
void TransferRowPair(std::span<std::uint8_t, ScreenBytes> video, formats::PanelBlocks::Block block,
                     int pair, std::size_t byte_column, int screen_pair,
                     TransferDirection direction) {
  for (std::size_t half = 0; half < 2; ++half) {
    std::uint8_t* panel_row = block.data() + half * formats::PanelHalfBlockBytes +
                              pair * formats::PanelRowStride + byte_column;
    std::uint8_t* screen_row = video.data() + half * OddBankOffset + screen_pair * ScreenRowBytes;
    if (direction == TransferDirection::Store) {
      std::copy_n(screen_row, ScreenRowBytes, panel_row);
    } else {
      std::copy_n(panel_row, ScreenRowBytes, screen_row);
    }
  }
}

}  // namespace

void TransferScreen(std::span<std::uint8_t, ScreenBytes> video, const formats::PanelBlocks& panel,
                    WindowPosition window, TransferDirection direction) {
  // Column 12 starts at byte 120, and 120 + 80 is the full 200-byte panel row, so a larger column
  // would run into the next row.
  assert(window.row <= 24 && window.column <= 12);
  const int block = window.row / 8;
  // Window row 10 gives block 1 and first pair 24: pairs 24..95 of that block match screen pairs
  // 0..71, and pairs 0..23 of block 2 match 72..95.
  const int first_pair = (window.row % 8) * RowPairsPerWindowRow;
  const std::size_t byte_column = BytesPerWindowColumn * window.column;
  for (int pair = first_pair; pair < RowPairsPerHalf; ++pair) {
    TransferRowPair(video, panel.BlockAt(block), pair, byte_column, pair - first_pair, direction);
  }
  // The rest of the window lies at the top of the next block.
  for (int pair = 0; pair < first_pair; ++pair) {
    // Not reached for window row 24, where first_pair is 0, so no block past the last is asked
    // for.
    TransferRowPair(video, panel.BlockAt(block + 1), pair, byte_column,
                    RowPairsPerHalf - first_pair + pair, direction);
  }
}

std::span<std::uint8_t, ScreenBytes> VideoOf(Editor& editor) {
  return std::span<std::uint8_t, ScreenBytes>(
      editor.machine.memory().Span({platform::memory_map::VideoSegment, 0}, ScreenBytes).data(),
      ScreenBytes);
}

void StoreScreen(Editor& editor) {
  TransferScreen(VideoOf(editor), PanelOf(editor), editor.surface.window, TransferDirection::Store);
}

void LoadScreen(Editor& editor) {
  TransferScreen(VideoOf(editor), PanelOf(editor), editor.surface.window, TransferDirection::Load);
}

}  // namespace editor::surface
