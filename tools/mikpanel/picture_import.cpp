/*
 * Fits a grey picture to the panel's pixels and makes it ink and paper. PixelAspect gives the
 * shape of a panel pixel, ImportedSize turns that into a target size, and ImportedPicture cuts
 * away what falls outside the bounds, resamples the rest and dithers it.
 */
#include "tools/mikpanel/picture_import.h"

#include <algorithm>

#include "formats/panel_header.h"
#include "tools/mikpanel/pdf_export.h"
#include "tools/pictures/dither.h"
#include "tools/pictures/resample.h"
#include "tools/pictures/threshold.h"

namespace tools::mikpanel {

double PixelAspect(Aspect aspect) {
  switch (aspect) {
    case Aspect::Screen:
      return static_cast<double>(ScreenPixelWidth) / ScreenPixelHeight;
    case Aspect::Print: {
      // At 120 dots per inch across and 60 down, a pixel is 60 / 120 = 0.5 as wide as it is tall;
      // turned sideways, the same densities give 2.
      const PrintResolution resolution =
          ResolutionAsPrinted(formats::BlankPanelHeader(), std::nullopt);
      // Turned sideways, the panel's rows run across the paper.
      return resolution.turned ? resolution.dots_per_inch_x / resolution.dots_per_inch_y
                               : resolution.dots_per_inch_y / resolution.dots_per_inch_x;
    }
    case Aspect::Square:
      break;
  }
  return 1;
}

pictures::PictureSize ImportedSize(pictures::PictureSize picture, const Command& command,
                                   double pixel_aspect, pictures::PictureSize bounds) {
  if (command.fit) return pictures::FittedSize(picture, pixel_aspect, bounds);
  return pixel_aspect == 1 ? picture : pictures::ShapedSize(picture, pixel_aspect);
}

platform::MonoBitmap ImportedPicture(const pictures::GreyPicture& grey, const Command& command,
                                     pictures::PictureSize size, pictures::PictureSize bounds) {
  // The old pixels that reach into the bounds, one more for the resampling's neighbours.
  const auto reach = [](int old_side, int new_side, int bound) {
    // With 1000 old pixels becoming 800 and a bound of 640, 640 * 1000 / 800 + 2 = 802 are kept.
    // The product is made in long long because it can exceed an int.
    if (new_side <= bound) return old_side;
    return std::min<int>(old_side,
                         static_cast<int>(static_cast<long long>(bound) * old_side / new_side) + 2);
  };
  const int old_width = reach(grey.width, size.width, bounds.width);
  const int old_height = reach(grey.height, size.height, bounds.height);
  // The picture is used as it is unless it must be cut or resampled: a scan is large.
  const pictures::GreyPicture* part = &grey;
  // Declared outside the block because `part` may point to it until the end.
  pictures::GreyPicture cut;
  if (old_width != grey.width || old_height != grey.height) {
    cut = pictures::GreyPicture::Blank(old_width, old_height);
    for (int y = 0; y < old_height; ++y) {
      std::copy_n(grey.levels.begin() + static_cast<std::ptrdiff_t>(y) * grey.width, old_width,
                  &cut.At(0, y));
    }
    part = &cut;
    // The target shrinks with the cut to keep the scale: 800 * 802 / 1000 gives 641.
    size = {static_cast<int>(static_cast<long long>(size.width) * old_width / grey.width),
            static_cast<int>(static_cast<long long>(size.height) * old_height / grey.height)};
  }
  pictures::GreyPicture resampled;
  if (size != pictures::PictureSize{part->width, part->height}) {
    resampled = pictures::Resampled(*part, size.width, size.height);
    part = &resampled;
  }
  // An automatic threshold is taken from what is left after the cut, so cropped areas do not sway
  // it.
  const int threshold =
      command.threshold.automatic ? pictures::OtsuThreshold(*part) : command.threshold.level;
  return pictures::Dithered(*part, command.dither, threshold);
}

}  // namespace tools::mikpanel
