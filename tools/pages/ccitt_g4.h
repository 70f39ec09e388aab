#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/mono_bitmap.h"
#include "tools/pages/picture_part.h"

// One-bit pictures in CCITT Group 4 (T.6) two-dimensional coding, the compression fax machines,
// G4 TIFF files and PDF's CCITTFaxDecode filter (/K -1) share: each row is coded against the
// row above it, so a technical drawing's long white runs and repeated edges cost a few bits.
namespace tools::pages {

// The part `part` of `picture` (inside it) coded G4, ink as black, ended by the end-of-block
// code (EOFB), the last byte padded with zero bits. Empty when the code would pass `max_bytes`
// (fine patterns and noise take G4 more bits than pixels).
std::vector<std::uint8_t> EncodeG4(const platform::MonoBitmap& picture, const PixelRect& part,
                                   std::size_t max_bytes = SIZE_MAX);

}  // namespace tools::pages
