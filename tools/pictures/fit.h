#pragma once

namespace tools::pictures {

struct PictureSize {
  int width = 0;
  int height = 0;
  friend bool operator==(PictureSize, PictureSize) = default;
};

// The size in pixels of `pixel_aspect` (their width over their height) that shows a picture of
// `picture` square pixels in its own shape, as large as fits within `bounds`.
PictureSize FittedSize(PictureSize picture, double pixel_aspect, PictureSize bounds);

// The size of `pixel_aspect` that shows the picture in its shape with as many rows as it has.
PictureSize ShapedSize(PictureSize picture, double pixel_aspect);

}  // namespace tools::pictures
