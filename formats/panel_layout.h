#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

// The panel in memory: four blocks of 192 rows, each row 200 bytes (1600 pixels, leftmost pixel
// in the most significant bit, 1 = ink); a block keeps its even rows in its first half and its
// odd rows in its second half.
namespace formats {

constexpr int PanelBlockCount = 4;
constexpr std::size_t PanelBlockBytes = 40960;
constexpr std::size_t PanelHalfBlockBytes = 20480;  // the odd rows of a block start here
constexpr int PanelRowsPerBlock = 192;
constexpr int PanelRows = 768;
constexpr std::size_t PanelRowStride = 200;
constexpr int PanelWidthPx = 1600;

// The three panel formats, by their one-character code.
enum class PanelFormat : char {
  Columns80 = '0',   // 960 pixels
  Columns132 = '1',  // 1600 pixels
  Laser = '2',       // 1200 pixels
};

struct PanelGeometry {
  int width_px;                // pixels of each row in use
  std::size_t row_bytes;       // bytes of each row in use
  std::uint8_t width_code;     // header byte 35 of a file in this format
  std::size_t file_row_bytes;  // bytes of each row record's row in the file
};

constexpr PanelGeometry GeometryOf(PanelFormat format) {
  switch (format) {
    case PanelFormat::Columns80:
      return {960, 120, 0x0F, 120};
    case PanelFormat::Columns132:
      return {1600, 200, 0xFF, 200};
    case PanelFormat::Laser:
      return {1200, 150, 0x1F, 200};
  }
  return {960, 120, 0x0F, 120};
}

// The format of code "0", "1" or "2"; empty for any other character.
constexpr std::optional<PanelFormat> PanelFormatFromCode(char code) {
  switch (code) {
    case '0':
      return PanelFormat::Columns80;
    case '1':
      return PanelFormat::Columns132;
    case '2':
      return PanelFormat::Laser;
    default:
      return std::nullopt;
  }
}

constexpr char PanelFormatCode(PanelFormat format) { return static_cast<char>(format); }

// A view of the four panel blocks, wherever they live (the editor's DOS blocks in machine
// memory, or a plain buffer). `Byte` is std::uint8_t for a writable panel, const std::uint8_t
// for a read-only one.
template <typename Byte>
class BasicPanelBlocks {
 public:
  using Block = std::span<Byte, PanelBlockBytes>;

  constexpr BasicPanelBlocks(Block block0, Block block1, Block block2, Block block3)
      : blocks_{block0, block1, block2, block3} {}

  template <typename Other>
  requires std::is_convertible_v<Other (*)[], Byte (*)[]>
  constexpr BasicPanelBlocks(const BasicPanelBlocks<Other>& other)
      : blocks_{other.BlockAt(0), other.BlockAt(1), other.BlockAt(2), other.BlockAt(3)} {}

  // Panel block `k` (0..3), holding panel rows 192 k to 192 k + 191.
  constexpr Block BlockAt(int k) const { return blocks_[k]; }

  // The 200 bytes of panel row `y` (0..767).
  constexpr std::span<Byte, PanelRowStride> Row(int y) const {
    assert(y >= 0 && y < PanelRows);
    const int row_in_block = y % PanelRowsPerBlock;
    const std::size_t offset =
        (row_in_block % 2) * PanelHalfBlockBytes + (row_in_block / 2) * PanelRowStride;
    return blocks_[y / PanelRowsPerBlock].subspan(offset).template first<PanelRowStride>();
  }

 private:
  std::array<Block, PanelBlockCount> blocks_;
};

using PanelBlocks = BasicPanelBlocks<std::uint8_t>;
using ConstPanelBlocks = BasicPanelBlocks<const std::uint8_t>;

// Four zeroed panel blocks in one host buffer, for programs and tests that hold a panel outside
// machine memory.
// The four blocks of a panel held end to end in one buffer of PanelBytes.
constexpr std::size_t PanelBytes = PanelBlockCount * PanelBlockBytes;
template <typename Byte>
constexpr BasicPanelBlocks<Byte> PanelBlocksIn(std::span<Byte, PanelBytes> bytes) {
  auto block = [bytes](int k) {
    return typename BasicPanelBlocks<Byte>::Block(bytes.data() + k * PanelBlockBytes,
                                                  PanelBlockBytes);
  };
  return {block(0), block(1), block(2), block(3)};
}

class PanelMemory {
 public:
  PanelMemory() : bytes_(PanelBytes) {}

  PanelBlocks Blocks() { return PanelBlocksIn(std::span<std::uint8_t, PanelBytes>(bytes_)); }
  ConstPanelBlocks Blocks() const {
    return PanelBlocksIn(std::span<const std::uint8_t, PanelBytes>(bytes_));
  }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace formats
