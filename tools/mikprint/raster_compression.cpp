/*
 * Expands one transferred raster row into plain dot bytes, in one of three encodings. Both packed
 * forms add their output through a single helper, which enforces the row limit.
 */
#include "tools/mikprint/raster_compression.h"

#include <algorithm>

namespace tools::mikprint {
namespace {

// The row never exceeds the limit, so the subtraction cannot wrap; at the limit it yields 0 and
// nothing is added.
void Repeat(std::vector<std::uint8_t>& row, std::size_t count, std::uint8_t byte) {
  row.insert(row.end(), std::min(count, MaxRasterRowBytes - row.size()), byte);
}

}  // namespace

std::vector<std::uint8_t> DecompressRasterRow(std::span<const std::uint8_t> data,
                                              RasterCompression compression) {
  std::vector<std::uint8_t> row;
  switch (compression) {
    case RasterCompression::None:
      row.assign(data.begin(), data.begin() + std::min(data.size(), MaxRasterRowBytes));
      break;
    case RasterCompression::RunLength:
      // A count byte of 2 gives three copies; an odd byte at the end is ignored.
      for (std::size_t at = 0; at + 1 < data.size(); at += 2)
        Repeat(row, data[at] + 1u, data[at + 1]);
      break;
    case RasterCompression::PackBits:
      for (std::size_t at = 0; at < data.size();) {
        const auto control = static_cast<std::int8_t>(data[at++]);
        // Read as signed, 2 announces three literal bytes, while 0xFE is -2 and repeats the next
        // byte 1 + 2 = 3 times. -128 does nothing and takes no data byte.
        if (control >= 0) {
          const std::size_t count = std::min<std::size_t>(control + 1u, data.size() - at);
          for (std::size_t i = 0; i < count; ++i) Repeat(row, 1, data[at + i]);
          at += count;
        } else if (control != -128 && at < data.size()) {
          Repeat(row, 1u - control, data[at++]);
        }
      }
      break;
  }
  return row;
}

}  // namespace tools::mikprint
