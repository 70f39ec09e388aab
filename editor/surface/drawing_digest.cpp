/*
 * Computes the drawing's digest as a wrapping 64-bit sum of independent hashes, one for each piece
 * of the panel and one for the format and header. Because the parts are only added, a changed
 * piece can be followed by subtracting its old hash and adding its new one.
 */
#include "editor/surface/drawing_digest.h"

#include <bit>
#include <cstring>

#include "formats/panel_file.h"

namespace editor::surface {
namespace {

constexpr std::uint64_t Mix(std::uint64_t value) {
  // The finaliser of SplitMix64: every input bit reaches every output bit.
  value ^= value >> 30;
  value *= 0xBF58476D1CE4E5B9ull;
  value ^= value >> 27;
  value *= 0x94D049BB133111EBull;
  return value ^ (value >> 31);
}

// Takes eight bytes at a time in the host's byte order, then up to seven left over, padded with
// zeros. The length goes into the top byte, so trailing zeros do not hash like a shorter input.
std::uint64_t HashBytes(std::uint64_t seed, std::span<const std::uint8_t> bytes) {
  std::uint64_t hash = Mix(seed + 0x9E3779B97F4A7C15ull);
  std::size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    hash = std::rotl(hash ^ word, 29) * 0x9E3779B97F4A7C15ull;
  }
  std::uint64_t rest = 0;
  std::memcpy(&rest, bytes.data() + at, bytes.size() - at);
  return Mix(hash ^ rest ^ (std::uint64_t{bytes.size()} << 56));
}

}  // namespace

// The index is the seed: without it, two rows trading places would leave the sum unchanged.
std::uint64_t PieceHash(std::size_t index, std::span<const std::uint8_t> bytes) {
  return HashBytes(index, bytes);
}

std::uint64_t PartsHash(formats::PanelFormat format, const formats::PanelHeader& header) {
  // A header that differs only in its width code belongs to the same drawing.
  const formats::PanelHeader stored = formats::HeaderAsStored(header, format);
  // Piece seeds end at ImagePieceCount - 1, so seeds from ImagePieceCount upwards cannot repeat
  // one of them.
  return HashBytes(ImagePieceCount + static_cast<std::uint8_t>(format), stored);
}

std::uint64_t PieceHashSum(const formats::ConstPanelBlocks& panel) {
  std::uint64_t sum = 0;
  for (std::size_t index = 0; index < ImagePieceCount; ++index) {
    const ImagePiece piece = PieceAt(index);
    const std::size_t block = piece.offset / formats::PanelBlockBytes;
    sum += PieceHash(index, panel.BlockAt(static_cast<int>(block))
                                .subspan(piece.offset % formats::PanelBlockBytes, piece.length));
  }
  return sum;
}

std::uint64_t DrawingDigest(const formats::ConstPanelBlocks& panel, formats::PanelFormat format,
                            const formats::PanelHeader& header) {
  return PieceHashSum(panel) + PartsHash(format, header);
}

}  // namespace editor::surface
