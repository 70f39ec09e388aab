#include "tools/pictures/resample.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tools::pictures {
namespace {

// The old pixels one new pixel is made of, from `first` on, with their weights (summing to 1).
struct Taps {
  int first = 0;
  std::vector<float> weights;
};

std::vector<Taps> TapsAlong(int from, int to) {
  std::vector<Taps> taps(to);
  const double scale = static_cast<double>(from) / to;  // old pixels per new pixel
  for (int i = 0; i < to; ++i) {
    Taps& tap = taps[i];
    if (scale >= 1) {
      // The new pixel covers [start, end) of the old ones: each weighs by how much it covers.
      const double start = i * scale;
      const double end = (i + 1) * scale;
      tap.first = static_cast<int>(std::floor(start));
      const int last = std::min(from - 1, static_cast<int>(std::ceil(end)) - 1);
      for (int j = tap.first; j <= last; ++j) {
        const double covered = std::min<double>(end, j + 1) - std::max<double>(start, j);
        tap.weights.push_back(static_cast<float>(covered / scale));
      }
    } else {
      // The new pixel's centre between the two nearest old centres, held at the edges.
      const double centre = std::clamp((i + 0.5) * scale - 0.5, 0.0, from - 1.0);
      tap.first = std::min(static_cast<int>(centre), std::max(0, from - 2));
      const double beyond = centre - tap.first;
      tap.weights = {static_cast<float>(1 - beyond)};
      if (from > 1) tap.weights.push_back(static_cast<float>(beyond));
    }
  }
  return taps;
}

}  // namespace

GreyPicture Resampled(const GreyPicture& picture, int width, int height) {
  const std::vector<Taps> across = TapsAlong(picture.width, width);
  const std::vector<Taps> down = TapsAlong(picture.height, height);

  // Across first, into floats so that the second pass rounds only once.
  std::vector<float> rows(static_cast<std::size_t>(width) * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    const std::uint8_t* source = &picture.levels[static_cast<std::size_t>(y) * picture.width];
    float* target = &rows[static_cast<std::size_t>(y) * width];
    for (int x = 0; x < width; ++x) {
      float sum = 0;
      const Taps& tap = across[x];
      for (std::size_t k = 0; k < tap.weights.size(); ++k) {
        sum += tap.weights[k] * source[tap.first + k];
      }
      target[x] = sum;
    }
  }
  GreyPicture out = GreyPicture::Blank(width, height);
  std::vector<float> sums(width);
  for (int y = 0; y < height; ++y) {
    std::fill(sums.begin(), sums.end(), 0.0f);
    const Taps& tap = down[y];
    for (std::size_t k = 0; k < tap.weights.size(); ++k) {
      const float* source = &rows[static_cast<std::size_t>(tap.first + k) * width];
      for (int x = 0; x < width; ++x) sums[x] += tap.weights[k] * source[x];
    }
    for (int x = 0; x < width; ++x) {
      out.At(x, y) = static_cast<std::uint8_t>(std::clamp(std::lround(sums[x]), 0L, 255L));
    }
  }
  return out;
}

platform::MonoBitmap ResampledBlocks(const platform::MonoBitmap& picture, int width, int height) {
  platform::MonoBitmap out = platform::MonoBitmap::Blank(width, height);
  std::vector<int> source_x(width);
  for (int x = 0; x < width; ++x) {
    source_x[x] = static_cast<int>((2 * static_cast<long long>(x) + 1) * picture.width / (2 * width));
  }
  for (int y = 0; y < height; ++y) {
    const int source_y =
        static_cast<int>((2 * static_cast<long long>(y) + 1) * picture.height / (2 * height));
    for (int x = 0; x < width; ++x) {
      if (picture.Get(source_x[x], source_y)) out.Set(x, y, true);
    }
  }
  return out;
}

}  // namespace tools::pictures
