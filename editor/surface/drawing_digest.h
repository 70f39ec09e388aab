#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "formats/panel_header.h"
#include "formats/panel_layout.h"

// The drawing's bytes cut into pieces, and its digest: a 64-bit hash of the panel (the four
// blocks end to end), its format and its header. The pieces are the rows of each block half
// and the half's unused tail; the digest is the sum of their hashes, so that whoever holds the
// hashes of the pieces follows a change to a few rows without hashing the whole panel again.
namespace editor::surface {

struct ImagePiece {
  std::size_t offset = 0;  // from the start of the four blocks end to end
  std::size_t length = 0;
};

constexpr std::size_t RowsPerHalfBlock = formats::PanelRowsPerBlock / 2;
constexpr std::size_t PiecesPerHalfBlock = RowsPerHalfBlock + 1;  // the rows, then the tail
constexpr std::size_t HalfBlockCount = 2 * formats::PanelBlockCount;
constexpr std::size_t ImagePieceCount = HalfBlockCount * PiecesPerHalfBlock;

// Piece `index` (0..ImagePieceCount-1): row `index % 97` of block half `index / 97`, where
// row 96 is the tail of the half after its rows.
constexpr ImagePiece PieceAt(std::size_t index) {
  const std::size_t half = index / PiecesPerHalfBlock;
  const std::size_t row = index % PiecesPerHalfBlock;
  const std::size_t start = half * formats::PanelHalfBlockBytes + row * formats::PanelRowStride;
  const std::size_t length = row < RowsPerHalfBlock
                                 ? formats::PanelRowStride
                                 : formats::PanelHalfBlockBytes - RowsPerHalfBlock *
                                                                      formats::PanelRowStride;
  return {start, length};
}

// The piece holding byte `offset` of the four blocks end to end.
constexpr std::size_t PieceIndexAt(std::size_t offset) {
  const std::size_t half = offset / formats::PanelHalfBlockBytes;
  const std::size_t row = offset % formats::PanelHalfBlockBytes / formats::PanelRowStride;
  return half * PiecesPerHalfBlock + (row < RowsPerHalfBlock ? row : RowsPerHalfBlock);
}

// The hash of piece `index` holding `bytes` (its length).
std::uint64_t PieceHash(std::size_t index, std::span<const std::uint8_t> bytes);

// The hash of the drawing's small parts: the format and the header as stored.
std::uint64_t PartsHash(formats::PanelFormat format, const formats::PanelHeader& header);

// The sum of the hashes of the pieces of `panel`.
std::uint64_t PieceHashSum(const formats::ConstPanelBlocks& panel);

// The digest of the drawing `panel` holds with `format` and `header`: the pieces' hashes and
// the parts' hash summed.
std::uint64_t DrawingDigest(const formats::ConstPanelBlocks& panel, formats::PanelFormat format,
                            const formats::PanelHeader& header);

}  // namespace editor::surface
