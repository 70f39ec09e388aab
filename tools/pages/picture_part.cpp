/*
 * Cuts one row out of a packed bitmap, shifted so that the part's first pixel starts a byte.
 */
#include "tools/pages/picture_part.h"

#include <cstring>

namespace tools::pages {

void CopyPartRow(const platform::MonoBitmap& picture, const PixelRect& part, int y,
                 std::span<std::uint8_t> row) {
  const std::uint8_t* from =
      picture.bits.data() + static_cast<std::size_t>(part.y + y) * picture.row_bytes + part.x / 8;
  const std::size_t bytes = RowBytes(part.width);
  const int shift = part.x % 8;
  if (shift == 0) {
    std::memcpy(row.data(), from, bytes);
  } else {
    // The picture's bytes the part reaches into, counted from `from`.
    const auto reach = static_cast<std::size_t>((part.x + part.width - 1) / 8 - part.x / 8);
    for (std::size_t i = 0; i < bytes; ++i) {
      // At x 6 and width 4 the pixels span two bytes but fill one; past `reach` zeros come in, so
      // no byte beyond the part is read.
      const unsigned low = i + 1 <= reach ? from[i + 1] : 0;
      row[i] = static_cast<std::uint8_t>(from[i] << shift | low >> (8 - shift));
    }
  }
  // Width 10 keeps the last byte's top 2 bits.
  if (part.width % 8 != 0)
    row[bytes - 1] &= static_cast<std::uint8_t>(0xFF << (8 - part.width % 8));
}

}  // namespace tools::pages
