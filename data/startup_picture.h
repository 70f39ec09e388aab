#pragma once

#include "data/bitmap.h"

namespace data {

// Draws the editor's start-up picture, 640 x 200 pixels with rows 192..199 (the status line)
// left blank: the title, a subtitle and a small dimensioned drawing of a flange.
Bitmap DrawStartupPicture();

}  // namespace data
