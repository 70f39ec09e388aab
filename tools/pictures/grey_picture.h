#pragma once

#include <cstdint>
#include <vector>

namespace tools::pictures {

// A grey picture, row by row, one level a pixel: 0 black to 255 white.
struct GreyPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> levels;

  static GreyPicture Blank(int width, int height, std::uint8_t level = 255) {
    return {width, height,
            std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height, level)};
  }
  std::uint8_t At(int x, int y) const { return levels[static_cast<std::size_t>(y) * width + x]; }
  std::uint8_t& At(int x, int y) { return levels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace tools::pictures
