#include "tools/mikpanel/picture_import.h"

#include <algorithm>

#include "formats/panel_header.h"
#include "tools/mikpanel/pdf_export.h"
#include "tools/pictures/dither.h"
#include "tools/pictures/resample.h"
#include "tools/pictures/threshold.h"

namespace tools::mikpanel {

// The editor's 640 x 200 screen fills a 4:3 window: a pixel is (4 / 640) / (3 / 200) as wide
// as it is tall.
constexpr double ScreenPixelAspect = 5.0 / 12.0;

double PixelAspect(Aspect aspect) {
  switch (aspect) {
    case Aspect::Screen:
      return ScreenPixelAspect;
    case Aspect::Print: {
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
    if (new_side <= bound) return old_side;
    return std::min<int>(old_side,
                         static_cast<int>(static_cast<long long>(bound) * old_side / new_side) + 2);
  };
  const int old_width = reach(grey.width, size.width, bounds.width);
  const int old_height = reach(grey.height, size.height, bounds.height);
  pictures::GreyPicture part = grey;
  if (old_width != grey.width || old_height != grey.height) {
    part = pictures::GreyPicture::Blank(old_width, old_height);
    for (int y = 0; y < old_height; ++y) {
      for (int x = 0; x < old_width; ++x) part.At(x, y) = grey.At(x, y);
    }
    size = {static_cast<int>(static_cast<long long>(size.width) * old_width / grey.width),
            static_cast<int>(static_cast<long long>(size.height) * old_height / grey.height)};
  }
  if (size != pictures::PictureSize{part.width, part.height}) {
    part = pictures::Resampled(part, size.width, size.height);
  }
  const int threshold =
      command.threshold.automatic ? pictures::OtsuThreshold(part) : command.threshold.level;
  return pictures::Dithered(part, command.dither, threshold);
}

}  // namespace tools::mikpanel
