#include "tools/pictures/fit.h"

#include <algorithm>
#include <cmath>

namespace tools::pictures {
namespace {

int Rounded(double value, int largest) {
  return static_cast<int>(std::clamp<double>(std::lround(value), 1, largest));
}

}  // namespace

PictureSize FittedSize(PictureSize picture, double pixel_aspect, PictureSize bounds) {
  // How many picture pixels one new pixel's height takes, the tighter of the two bounds.
  const double per_row = std::max(static_cast<double>(picture.height) / bounds.height,
                                  picture.width / (pixel_aspect * bounds.width));
  return {Rounded(picture.width / (pixel_aspect * per_row), bounds.width),
          Rounded(picture.height / per_row, bounds.height)};
}

PictureSize ShapedSize(PictureSize picture, double pixel_aspect) {
  return {Rounded(picture.width / pixel_aspect, 1 << 30), picture.height};
}

}  // namespace tools::pictures
