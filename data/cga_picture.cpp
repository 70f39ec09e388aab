/*
 * Packs a 640 x 200 bitmap into the adapter's two-bank byte layout, and separately applies a
 * running XOR key to bytes in place. The two functions share no state.
 */
#include "data/cga_picture.h"

namespace data {

std::optional<std::array<std::uint8_t, CgaPictureBytes>> CgaPictureFromBitmap(const Bitmap& picture,
                                                                              std::string& error) {
  if (picture.width != CgaWidthPx || picture.height != CgaHeightPx) {
    error = "the picture is " + std::to_string(picture.width) + " x " +
            std::to_string(picture.height) + " pixels, not 640 x 200";
    return std::nullopt;
  }
  std::array<std::uint8_t, CgaPictureBytes> memory{};
  for (int y = 0; y < CgaHeightPx; ++y) {
    for (int x = 0; x < CgaWidthPx; ++x) {
      if (!picture.Get(x, y)) continue;
      // This also bounds the index below: row 191 ends at offset 15,871, while row 199 would reach
      // 16,191, past the array.
      if (y >= StatusLineFirstRow) {
        error = "the picture has ink on the status line (row " + std::to_string(y) + ")";
        return std::nullopt;
      }
      // Pixel (10, 3) sets mask 20h in byte 8,192 + 80 + 1 = 8,273.
      memory[CgaRowOffset(y) + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
  }
  return memory;
}

void XorWithRunningKey(std::span<std::uint8_t> bytes, std::uint8_t key_start,
                       std::uint8_t key_step) {
  std::uint8_t key = key_start;
  for (std::uint8_t& byte : bytes) {
    key = static_cast<std::uint8_t>(key + key_step);
    byte ^= key;
  }
}

}  // namespace data
