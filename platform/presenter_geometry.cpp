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
// The whole-number-across picture is kept while it is at least 7/8 as wide as the largest 4:3
// picture that fits: its rows are exact, and full-HD and 4K screens (8/9) keep them.
constexpr int RowsKeptNumerator = 7;
constexpr int RowsKeptDenominator = 8;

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

int DivideRoundingUp(int numerator, int denominator) {
  return (numerator + denominator - 1) / denominator;
}

PresenterLayout AspectLayout(int width_px, int height_px) {
  const PresenterRect fitting = FourByThree(width_px, height_px);
  const int across = std::min(width_px / ScreenWidthPx, height_px / AspectUnitHeightPx);
  if (across < 1) return {fitting};
  const PresenterRect whole =
      Centred(width_px, height_px, across * ScreenWidthPx, across * AspectUnitHeightPx);
  if (static_cast<long>(whole.width) * RowsKeptDenominator >=
      static_cast<long>(fitting.width) * RowsKeptNumerator) {
    return {whole};
  }
  // The smallest whole-number magnification at least the picture's size, so that scaling it
  // down never skips a screen pixel.
  return {fitting, DrawMethod::Prescaled, DivideRoundingUp(fitting.width, ScreenWidthPx),
          DivideRoundingUp(fitting.height, ScreenHeightPx)};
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

PresenterLayout PictureLayout(int width_px, int height_px, ScaleMode mode) {
  if (width_px <= 0 || height_px <= 0) return {};
  return mode == ScaleMode::Integer ? PresenterLayout{IntegerRect(width_px, height_px)}
                                    : AspectLayout(width_px, height_px);
}

PresenterRect PictureRect(int width_px, int height_px, ScaleMode mode) {
  return PictureLayout(width_px, height_px, mode).picture;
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

int ScreenColumnAt(const PresenterRect& picture, int x_px) {
  if (picture.width <= 0) return 0;
  const long column = static_cast<long>(x_px - picture.x) * ScreenWidthPx / picture.width;
  return static_cast<int>(std::clamp(column, 0L, static_cast<long>(ScreenWidthPx - 1)));
}

WindowPoint ScreenPixelCentre(const PresenterRect& picture, int column, int row) {
  return {picture.x + static_cast<int>((2L * column + 1) * picture.width / (2 * ScreenWidthPx)),
          (ScreenRowTop(picture, row) + ScreenRowTop(picture, row + 1)) / 2};
}

WindowSize DefaultWindowSize(int usable_width_px, int usable_height_px, ScaleMode mode) {
  const PresenterRect picture = PictureRect(usable_width_px, usable_height_px, mode);
  return {picture.width, picture.height};
}

}  // namespace platform
