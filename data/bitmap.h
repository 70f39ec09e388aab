#pragma once

#include <cstdint>
#include <vector>

namespace data {

// A one-bit picture, one byte per pixel (0 = paper, 1 = ink), rows top first. Writes outside the
// picture are dropped, reads outside it give paper, so drawing code need not clip.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  static Bitmap Blank(int width, int height) {
    return Bitmap{width, height,
                  std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height, 0)};
  }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  bool Get(int x, int y) const { return Inside(x, y) && pixels[Index(x, y)] != 0; }
  void Set(int x, int y, bool ink) {
    if (Inside(x, y)) pixels[Index(x, y)] = ink ? 1 : 0;
  }

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

}  // namespace data
