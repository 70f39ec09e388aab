#pragma once

#include <optional>
#include <string_view>

#include "platform/mono_bitmap.h"
#include "tools/pictures/grey_picture.h"

namespace tools::pictures {

// How grey becomes ink and paper: a plain threshold, error diffusion (Floyd-Steinberg, run
// back and forth along the rows; Atkinson, which passes on only 6/8 of the error and keeps
// contrast), or the ordered 8 x 8 Bayer matrix, whose regular pattern suits the printer.
enum class Dither { None, FloydSteinberg, Atkinson, Bayer };

// "none", "floyd-steinberg", "atkinson" or "bayer"; empty for another name.
std::optional<Dither> DitherNamed(std::string_view name);

// The picture in ink and paper. `threshold` (0..256) is the grey level below which a pixel is
// ink; the dithers decide at that level too, so that it lightens or darkens them alike.
platform::MonoBitmap Dithered(const GreyPicture& picture, Dither dither, int threshold);

}  // namespace tools::pictures
