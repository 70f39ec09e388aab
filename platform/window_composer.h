#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/presenter_geometry.h"

namespace platform {

// A band of window rows, [first, end).
struct WindowRows {
  int first = 0;
  int end = 0;

  bool empty() const { return first >= end; }
  friend bool operator==(const WindowRows&, const WindowRows&) = default;
};

// The whole window's picture composed on the CPU from the 640 x 200 screen: the picture where
// and as its layout says (Rows: every window pixel the screen pixel under it; Prescaled: the
// screen magnified by whole numbers and scaled down with bilinear filtering, as a GPU samples a
// texture's texel centres), the bars around it in LetterboxColour. Only the window rows a
// changed screen row reaches are composed again, so a key costs what it changes.
class WindowComposer {
 public:
  WindowComposer(int width_px, int height_px, const PresenterLayout& layout);

  int width_px() const { return width_px_; }
  int height_px() const { return height_px_; }
  const PresenterLayout& layout() const { return layout_; }
  // The window's pixels, 0xRRGGBB, row after row of width_px().
  std::span<const std::uint32_t> pixels() const { return pixels_; }

  // Composes every window row from `screen` (640 x 200, 0xRRGGBB).
  void ComposeAll(std::span<const std::uint32_t> screen);
  // Composes again the window rows that show any of the screen rows [first_row, end_row) and
  // returns them (empty when the picture has no room).
  WindowRows ComposeScreenRows(std::span<const std::uint32_t> screen, int first_row, int end_row);

 private:
  // Where one window pixel across or down samples the screen: `near` blended with `far` by
  // `far_weight` 256ths.
  struct Tap {
    int near = 0;
    int far = 0;
    int far_weight = 0;

    friend bool operator==(const Tap&, const Tap&) = default;
  };
  static std::vector<Tap> NearestTaps(int picture_px, int screen_px);
  static std::vector<Tap> LinearTaps(int picture_px, int screen_px, int magnification);
  void ComposeRow(std::span<const std::uint32_t> screen, int picture_row);

  int width_px_;
  int height_px_;
  PresenterLayout layout_;
  std::vector<Tap> columns_;  // one per picture column
  std::vector<Tap> rows_;     // one per picture row
  std::vector<std::uint32_t> pixels_;
};

}  // namespace platform
