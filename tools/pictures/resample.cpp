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
  // One direction, then the other, through floats so that the levels are rounded only once.
  // The direction that shrinks the most goes first, which keeps the picture in between small:
  // a tall scan shrunk to a panel is never held at its full height and the panel's width.
  const bool across_first = static_cast<std::size_t>(width) * picture.height <=
                            static_cast<std::size_t>(picture.width) * height;
  const int middle_width = across_first ? width : picture.width;
  const int middle_height = across_first ? picture.height : height;
  std::vector<float> middle(static_cast<std::size_t>(middle_width) * middle_height);
  const auto level = [&](int x, int y) { return static_cast<float>(picture.At(x, y)); };
  const auto between = [&](int x, int y) {
    return middle[static_cast<std::size_t>(y) * middle_width + x];
  };
  // `sample(x, y)` through the taps along x or along y, into `out(x, y)`.
  const auto pass = [](const std::vector<Taps>& taps, bool along_x, int out_width, int out_height,
                       const auto& sample, const auto& out) {
    for (int y = 0; y < out_height; ++y) {
      for (int x = 0; x < out_width; ++x) {
        const Taps& tap = taps[along_x ? x : y];
        float sum = 0;
        for (std::size_t k = 0; k < tap.weights.size(); ++k) {
          const int at = tap.first + static_cast<int>(k);
          sum += tap.weights[k] * (along_x ? sample(at, y) : sample(x, at));
        }
        out(x, y, sum);
      }
    }
  };
  const auto into_middle = [&](int x, int y, float value) {
    middle[static_cast<std::size_t>(y) * middle_width + x] = value;
  };
  GreyPicture result = GreyPicture::Blank(width, height);
  const auto into_result = [&](int x, int y, float value) {
    result.At(x, y) = static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
  };
  if (across_first) {
    pass(across, true, width, picture.height, level, into_middle);
    pass(down, false, width, height, between, into_result);
  } else {
    pass(down, false, picture.width, height, level, into_middle);
    pass(across, true, width, height, between, into_result);
  }
  return result;
}

platform::MonoBitmap ResampledBlocks(const platform::MonoBitmap& picture, int width, int height) {
  platform::MonoBitmap out = platform::MonoBitmap::Blank(width, height);
  std::vector<int> source_x(width);
  for (int x = 0; x < width; ++x) {
    source_x[x] =
        static_cast<int>((2 * static_cast<long long>(x) + 1) * picture.width / (2 * width));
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
