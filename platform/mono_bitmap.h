#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// A one-bit picture: rows of `row_bytes`, leftmost pixel in the most significant bit, 1 = ink.
struct MonoBitmap {
  int width = 0;
  int height = 0;
  int row_bytes = 0;
  std::vector<std::uint8_t> bits;

  static MonoBitmap Blank(int width, int height);
  bool Get(int x, int y) const { return (bits[y * row_bytes + x / 8] >> (7 - x % 8)) & 1; }
  void Set(int x, int y, bool ink);
};

}  // namespace platform
