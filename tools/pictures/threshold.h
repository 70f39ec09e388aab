#pragma once

#include "tools/pictures/grey_picture.h"

namespace tools::pictures {

// The grey level that best parts the picture into ink and paper by Otsu's method: the one
// threshold that leaves the two classes (levels below it, and the rest) farthest apart for
// their spread. Where a range of thresholds parts them equally well (a picture of two levels
// and nothing between), the middle of the range. 1..255; 128 for a picture of one level.
int OtsuThreshold(const GreyPicture& picture);

}  // namespace tools::pictures
