#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The row encodings of PCL raster graphics (ESC*b#M).
namespace tools::mikprint {

enum class RasterCompression : std::uint8_t {
  None = 0,
  RunLength = 1,  // pairs of a repeat count less one and a byte
  PackBits = 2,   // TIFF PackBits: a control byte, then literals or one repeated byte
};

// The longest row kept: 600 dots per inch across the widest page.
constexpr std::size_t MaxRasterRowBytes = 7500;

// One row's dot bytes from its transferred bytes; what would pass MaxRasterRowBytes is dropped
// and a damaged end stops the row.
std::vector<std::uint8_t> DecompressRasterRow(std::span<const std::uint8_t> data,
                                              RasterCompression compression);

}  // namespace tools::mikprint
