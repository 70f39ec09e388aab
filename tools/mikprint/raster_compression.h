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
  DeltaRow = 3,   // the bytes that differ from the row before, at offsets from the last change
  ReplacementDeltaRow = 9,  // delta row whose replacements are literal or run-length coded
};

// The compression that ESC*b#M names, when it is one of the above.
bool IsRasterCompression(std::int64_t mode);

// The longest row kept: 600 dots per inch across the widest page.
constexpr std::size_t MaxRasterRowBytes = 7500;

// Decodes one row's transferred bytes. `row` holds the row before (the seed row the delta
// encodings change; empty at the start of a raster) and becomes the new row. What would pass
// MaxRasterRowBytes is dropped and a damaged end stops the row.
void DecodeRasterRow(std::span<const std::uint8_t> data, RasterCompression compression,
                     std::vector<std::uint8_t>& row);

}  // namespace tools::mikprint
