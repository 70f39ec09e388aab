#include "platform/presenter_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/screen_picture.h"

namespace platform {
namespace {

// Height-to-width ratio of one CGA pixel: 640 x 200 filled a 4:3 screen, (3 / 200) / (4 / 640).
constexpr double PixelAspect = 2.4;
// Whole-number scales whose ratio lies within this factor of the true aspect count as
// undistorted, so a larger picture 4 % too tall (2 x 5) wins over a smaller exact one.
constexpr double AspectTolerance = 1.1;
// The 4:3 picture at one window pixel per screen pixel across.
constexpr int AspectUnitHeightPx = ScreenWidthPx * 3 / 4;

double AspectError(int horizontal, int vertical) {
  return std::abs(std::log(static_cast<double>(vertical) / horizontal / PixelAspect));
}

PresenterRect Centred(int width_px, int height_px, int picture_width, int picture_height) {
  return {(width_px - picture_width) / 2, (height_px - picture_height) / 2, picture_width,
          picture_height};
}

// The largest 4:3 picture that fits, whatever its scale.
PresenterRect FourByThree(int width_px, int height_px) {
  if (static_cast<long>(width_px) * 3 <= static_cast<long>(height_px) * 4) {
    return Centred(width_px, height_px, width_px, width_px * 3 / 4);
  }
  return Centred(width_px, height_px, height_px * 4 / 3, height_px);
}

PresenterRect AspectRect(int width_px, int height_px) {
  const int across = std::min(width_px / ScreenWidthPx, height_px / AspectUnitHeightPx);
  if (across < 1) return FourByThree(width_px, height_px);
  return Centred(width_px, height_px, across * ScreenWidthPx, across * AspectUnitHeightPx);
}

PresenterRect IntegerRect(int width_px, int height_px) {
  const int max_horizontal = width_px / ScreenWidthPx;
  const int max_vertical = height_px / ScreenHeightPx;
  if (max_horizontal < 1 || max_vertical < 2) return FourByThree(width_px, height_px);

  double best_error = AspectError(1, 2);
  for (int h = 1; h <= max_horizontal; ++h) {
    for (int v = 1; v <= max_vertical; ++v) best_error = std::min(best_error, AspectError(h, v));
  }
  const double accepted_error = std::max(best_error, std::log(AspectTolerance)) + 1e-9;

  // Some scale reaches best_error, so at least one is accepted.
  int best_h = 0;
  int best_v = 0;
  for (int h = 1; h <= max_horizontal; ++h) {
    for (int v = 1; v <= max_vertical; ++v) {
      if (AspectError(h, v) > accepted_error) continue;
      const long area = static_cast<long>(h) * v;
      const long best_area = static_cast<long>(best_h) * best_v;
      if (area > best_area ||
          (area == best_area && AspectError(h, v) < AspectError(best_h, best_v))) {
        best_h = h;
        best_v = v;
      }
    }
  }
  return Centred(width_px, height_px, best_h * ScreenWidthPx, best_v * ScreenHeightPx);
}

}  // namespace

ScaleMode ScaleModeFromSetting(std::string_view value) {
  return value == "integer" ? ScaleMode::Integer : ScaleMode::Aspect;
}

PresenterRect PictureRect(int width_px, int height_px, ScaleMode mode) {
  if (width_px <= 0 || height_px <= 0) return {};
  return mode == ScaleMode::Integer ? IntegerRect(width_px, height_px)
                                    : AspectRect(width_px, height_px);
}

int ScreenRowTop(const PresenterRect& picture, int row) {
  return picture.y + static_cast<int>(static_cast<long>(row) * picture.height / ScreenHeightPx);
}

int ScreenRowAt(const PresenterRect& picture, int y_px) {
  if (picture.height <= 0) return 0;
  // The last row whose top lies at or above y_px: row * height / 200 <= y, that is
  // row < (y + 1) * 200 / height.
  const long y = std::clamp(y_px - picture.y, 0, picture.height - 1);
  return static_cast<int>(((y + 1) * ScreenHeightPx - 1) / picture.height);
}

WindowSize DefaultWindowSize(int usable_width_px, int usable_height_px, ScaleMode mode) {
  const PresenterRect picture = PictureRect(usable_width_px, usable_height_px, mode);
  return {picture.width, picture.height};
}

}  // namespace platform
