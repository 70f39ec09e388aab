#pragma once

#include "platform/mono_bitmap.h"
#include "tools/mikpanel/arguments.h"
#include "tools/pictures/fit.h"
#include "tools/pictures/grey_picture.h"

namespace tools::mikpanel {

// The editor's 640 x 200 screen fills a 4:3 window: a pixel there is 5 wide to 12 tall.
constexpr int ScreenPixelWidth = 5;
constexpr int ScreenPixelHeight = 12;

// The width over the height of a panel pixel as `aspect` shows it: 5/12 on the editor's
// screen, the panel configuration's print shape (a new panel's: the fallback configuration),
// 1 when square.
double PixelAspect(Aspect aspect);

// The size a picture of `picture` pixels takes as the import options ask: the largest that
// fits within `bounds` (--fit), or the size that keeps its shape in pixels of `pixel_aspect`
// with as many rows as it has. It may be larger than `bounds` without --fit.
pictures::PictureSize ImportedSize(pictures::PictureSize picture, const Command& command,
                                   double pixel_aspect, pictures::PictureSize bounds);

// The grey picture made ink and paper: resampled to `size` (area averaging when shrinking),
// then thresholded or dithered, the threshold found by Otsu's method on the resampled picture
// when automatic. Of a size larger than `bounds` only the part within them (give or take a
// pixel) is made, so that a cropped picture costs no more than one that fits.
platform::MonoBitmap ImportedPicture(const pictures::GreyPicture& grey, const Command& command,
                                     pictures::PictureSize size, pictures::PictureSize bounds);

}  // namespace tools::mikpanel
