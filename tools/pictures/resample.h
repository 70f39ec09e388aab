#pragma once

#include "platform/mono_bitmap.h"
#include "tools/pictures/grey_picture.h"

namespace tools::pictures {

// The picture resampled to `width` x `height` (both at least 1), each direction on its own:
// shrunk by averaging the area each new pixel covers, so that fine detail turns into the grey
// it averages to instead of flickering; enlarged by linear interpolation between the nearest
// old pixel centres.
GreyPicture Resampled(const GreyPicture& picture, int width, int height);

// The one-bit picture at `width` x `height`, each new pixel taking the old one under its
// centre: whole blocks of ink, as a printer or a screen shows a pixel.
platform::MonoBitmap ResampledBlocks(const platform::MonoBitmap& picture, int width, int height);

}  // namespace tools::pictures
