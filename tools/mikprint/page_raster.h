#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/mono_bitmap.h"
#include "tools/mikprint/printed_paper.h"

// The pages of printed paper as one-bit pictures, one pixel per dot of the finest grid the
// stream's densities share.
namespace tools::mikprint {

// The picture grid: pixels per inch across and down.
struct PageGrid {
  int x = 72;
  int y = 72;
  // Runs lie between the pins of others (a print in passes fed by less than a pin apart), so
  // the grid down is finer than the pins: each dot is then one pixel tall.
  bool interleaved = false;
};

// The grid every run's dots fall on whole: the least common multiple of the densities used
// (and, down, of the grids the tops of passes less than a pin apart lie on); or the finest of
// them when that multiple passes MaxGridDotsPerInch. A LaserJet's raster is laid on its 300-dot
// grid, so a 150-dot row comes out as doubled dots.
constexpr int MaxGridDotsPerInch = 720;
constexpr int LaserDeviceDotsPerInch = 300;
PageGrid GridOf(const PrintedPaper& paper);

// A picture is cut short below this many pixels.
constexpr std::size_t MaxPagePixels = std::size_t{1} << 28;

// The size of page `page`'s picture on `grid`: its width and length rounded up to whole pixels.
struct PagePixels {
  std::int64_t width = 0;
  std::int64_t height = 0;
};
PagePixels PageSize(const PrintedPaper& paper, std::size_t page, PageGrid grid);

// Page `page` of `paper` on `grid`, each dot covering the pixels its area starts in (at least
// one); cut short at the row that would pass MaxPagePixels.
platform::MonoBitmap RasterizePage(const PrintedPaper& paper, std::size_t page, PageGrid grid);

}  // namespace tools::mikprint
