#pragma once

namespace platform {

// A rectangle in pixels of a window's drawable area.
struct PresenterRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const PresenterRect&, const PresenterRect&) = default;
};

// A window size in pixels.
struct WindowSize {
  int width = 0;
  int height = 0;

  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// Where the 640 x 200 picture goes in a drawable area of `width_px` x `height_px`, centred with
// black borders. The CGA showed 640 x 200 on a 4:3 tube, so a pixel is 2.4 times as tall as wide.
// Whole-number horizontal and vertical scales are used whenever 1 x 2 fits: among the scales
// whose height-to-width ratio lies within 10 % of 2.4 (or, when none does, those closest to it),
// the largest picture. Smaller areas get the largest picture of the true 4:3 shape that fits.
PresenterRect PictureRect(int width_px, int height_px);

// The size a new window opens with on a desktop whose usable area is `usable_width_px` x
// `usable_height_px`: 1280 x 1000 (scales 2 x 5) where that fits, otherwise the picture that
// PictureRect places in the usable area.
WindowSize DefaultWindowSize(int usable_width_px, int usable_height_px);

}  // namespace platform
