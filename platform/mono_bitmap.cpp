/*
 * Builds blank one-bit pictures and changes single pixels in them.
 */
#include "platform/mono_bitmap.h"

#include <cassert>

namespace platform {

MonoBitmap MonoBitmap::Blank(int width, int height) {
  assert(width >= 0 && height >= 0);
  MonoBitmap bitmap;
  bitmap.width = width;
  bitmap.height = height;
  // Rounds up to whole bytes, so a width of 9 takes 2 bytes and a width of 0 takes none.
  bitmap.row_bytes = (width + 7) / 8;
  bitmap.bits.assign(static_cast<std::size_t>(bitmap.row_bytes) * height, 0);
  return bitmap;
}

void MonoBitmap::Set(int x, int y, bool ink) {
  assert(x >= 0 && x < width && y >= 0 && y < height);
  std::uint8_t& byte = bits[y * row_bytes + x / 8];
  const std::uint8_t mask = 0x80 >> (x % 8);
  byte = ink ? (byte | mask) : (byte & ~mask);
}

}  // namespace platform
