#pragma once

#include <cstdint>
#include <vector>

// What a printer stream puts on paper, before it becomes pictures: runs of dots at exact
// positions on one long strip of paper, and the places where the paper is cut into pages.
namespace tools::mikprint {

// How the bytes of a run lay their dots.
enum class DotLayout : std::uint8_t {
  PinColumns8,   // one byte per column, most significant bit the top pin (ESC/P 8-pin images)
  PinColumns24,  // three bytes per column, top to bottom (ESC/P 24-pin images)
  RasterRow,     // one row of dots, 8 to a byte, most significant bit first (PCL raster)
};

// Dots laid from one position. Positions and pitches are in paper units (a whole number of
// them per inch, `PrintedPaper::units_per_inch`), so every density the stream names is exact.
struct DotRun {
  std::int64_t x = 0;  // left edge of the first dot
  std::int64_t y = 0;  // top edge of the first dot, from the top of the paper
  int dots_per_inch_x = 0;
  int dots_per_inch_y = 0;
  DotLayout layout = DotLayout::PinColumns8;
  std::vector<std::uint8_t> bytes;
};

// One page: the part of the paper from `top` to `top + length`.
struct PageSpan {
  std::int64_t top = 0;
  std::int64_t length = 0;
};

struct PrintedPaper {
  std::int64_t units_per_inch = 0;
  std::int64_t width = 0;  // the page width: the widest extent any dot reached, or the sheet's
  std::vector<PageSpan> pages;
  std::vector<DotRun> runs;  // in stream order; a run may reach over a cut onto the next page
};

}  // namespace tools::mikprint
