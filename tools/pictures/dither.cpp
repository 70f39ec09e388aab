#include "tools/pictures/dither.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tools::pictures {
namespace {

using platform::MonoBitmap;

constexpr float Paper = 255;

MonoBitmap Thresholded(const GreyPicture& picture, int threshold) {
  MonoBitmap out = MonoBitmap::Blank(picture.width, picture.height);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.At(x, y) < threshold) out.Set(x, y, true);
    }
  }
  return out;
}

// The 8 x 8 ordered-dither matrix, 0..63, built by doubling the 2 x 2 one three times.
constexpr std::array<std::array<int, 8>, 8> BayerMatrix() {
  std::array<std::array<int, 8>, 8> matrix{};
  for (int size = 1; size < 8; size *= 2) {
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const int base = 4 * matrix[y][x];
        matrix[y][x] = base;
        matrix[y][x + size] = base + 2;
        matrix[y + size][x] = base + 3;
        matrix[y + size][x + size] = base + 1;
      }
    }
  }
  return matrix;
}

MonoBitmap BayerDithered(const GreyPicture& picture, int threshold) {
  static constexpr auto Matrix = BayerMatrix();
  MonoBitmap out = MonoBitmap::Blank(picture.width, picture.height);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Thresholds spread evenly around `threshold`, one step of 4 levels per matrix entry, so
      // that a flat grey g inks (256 - g) / 256 of the pixels at the default threshold.
      const int level_threshold = threshold - 126 + 4 * Matrix[y % 8][x % 8];
      if (picture.At(x, y) < level_threshold) out.Set(x, y, true);
    }
  }
  return out;
}

// Error diffusion over rows of errors still to add: row 0 the current row, then the next ones.
// Each row has two spare entries on either side, so neighbours off the picture need no test.
class ErrorRows {
 public:
  ErrorRows(int width, int rows) : rows_(rows, std::vector<float>(width + 4)) {}
  float& At(int row, int x) { return rows_[row][x + 2]; }
  // The current row is done: the next one becomes current, a cleared one comes at the end.
  void Advance() {
    std::vector<float> done = std::move(rows_.front());
    rows_.erase(rows_.begin());
    std::fill(done.begin(), done.end(), 0.0f);
    rows_.push_back(std::move(done));
  }

 private:
  std::vector<std::vector<float>> rows_;
};

struct Share {
  int dx;
  int dy;
  float part;
};

// Floyd and Steinberg's weights for a row run left to right; mirrored on the way back.
constexpr std::array<Share, 4> FloydSteinbergShares{
    {{1, 0, 7 / 16.0f}, {-1, 1, 3 / 16.0f}, {0, 1, 5 / 16.0f}, {1, 1, 1 / 16.0f}}};
// Atkinson's: an eighth to each of six neighbours, the last quarter of the error dropped.
constexpr std::array<Share, 6> AtkinsonShares{{{1, 0, 1 / 8.0f},
                                               {2, 0, 1 / 8.0f},
                                               {-1, 1, 1 / 8.0f},
                                               {0, 1, 1 / 8.0f},
                                               {1, 1, 1 / 8.0f},
                                               {0, 2, 1 / 8.0f}}};

template <std::size_t N>
MonoBitmap Diffused(const GreyPicture& picture, int threshold, const std::array<Share, N>& shares,
                    bool back_and_forth) {
  MonoBitmap out = MonoBitmap::Blank(picture.width, picture.height);
  int reach_down = 0;
  for (const Share& share : shares) reach_down = std::max(reach_down, share.dy);
  ErrorRows errors(picture.width, reach_down + 1);
  for (int y = 0; y < picture.height; ++y) {
    const bool backwards = back_and_forth && y % 2 == 1;
    const int step = backwards ? -1 : 1;
    for (int i = 0; i < picture.width; ++i) {
      const int x = backwards ? picture.width - 1 - i : i;
      const float value = picture.At(x, y) + errors.At(0, x);
      const bool ink = value < threshold;
      if (ink) out.Set(x, y, true);
      const float error = value - (ink ? 0 : Paper);
      for (const Share& share : shares) {
        const int to = x + share.dx * step;
        // Error pushed off the sides is lost, as it would be past the picture's edge.
        if (to >= 0 && to < picture.width) errors.At(share.dy, to) += error * share.part;
      }
    }
    errors.Advance();
  }
  return out;
}

}  // namespace

std::optional<Dither> DitherNamed(std::string_view name) {
  if (name == "none") return Dither::None;
  if (name == "floyd-steinberg") return Dither::FloydSteinberg;
  if (name == "atkinson") return Dither::Atkinson;
  if (name == "bayer") return Dither::Bayer;
  return std::nullopt;
}

MonoBitmap Dithered(const GreyPicture& picture, Dither dither, int threshold) {
  switch (dither) {
    case Dither::None:
      break;
    case Dither::FloydSteinberg:
      return Diffused(picture, threshold, FloydSteinbergShares, true);
    case Dither::Atkinson:
      return Diffused(picture, threshold, AtkinsonShares, false);
    case Dither::Bayer:
      return BayerDithered(picture, threshold);
  }
  return Thresholded(picture, threshold);
}

}  // namespace tools::pictures
