#include "tools/mikprint/page_raster.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <set>

namespace tools::mikprint {
namespace {

// Uses the least common multiple, so that dots of each density cover whole pixels: 120 and 180
// give 360, with dots 3 and 2 pixels wide. Past the limit it falls back to the highest single
// density, the last in the ordered set, and coarser dots may then differ in width by a pixel.
int Combined(const std::set<int>& densities, int fallback) {
  if (densities.empty()) return fallback;
  std::int64_t multiple = 1;
  for (int density : densities) {
    multiple = std::lcm(multiple, static_cast<std::int64_t>(density));
    if (multiple > MaxGridDotsPerInch) return *densities.rbegin();
  }
  return static_cast<int>(multiple);
}

// C++ division rounds toward zero, but dots above the page have negative positions and need
// rounding down: -7 / 2 is -3 and becomes -4.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

// Pixels [first, last) that the span [from, to) of paper units covers on a grid.
struct PixelSpan {
  std::int64_t first = 0;
  std::int64_t last = 0;
};
PixelSpan Cover(std::int64_t from, std::int64_t to, int grid, std::int64_t units_per_inch) {
  const std::int64_t first = FloorDiv(from * grid, units_per_inch);
  // Both edges are rounded down, so the end of one dot is the start of the next and no gap opens
  // between them. The minimum of one pixel keeps a dot finer than the grid from vanishing.
  return {first, std::max(first + 1, FloorDiv(to * grid, units_per_inch))};
}

PagePixels SizeOf(const PrintedPaper& paper, const PageSpan& page, PageGrid grid) {
  const std::int64_t units = paper.units_per_inch;
  return {std::max<std::int64_t>(1, CeilDiv(paper.width * grid.x, units)),
          std::max<std::int64_t>(1, CeilDiv(page.length * grid.y, units))};
}

class PagePainter {
 public:
  PagePainter(const PrintedPaper& paper, const PageSpan& page, PageGrid grid)
      : paper_(paper), page_(page), grid_(grid) {
    const PagePixels size = SizeOf(paper, page, grid);
    const std::int64_t height =
        std::min(size.height, static_cast<std::int64_t>(MaxPagePixels) / size.width);
    picture_ = platform::MonoBitmap::Blank(static_cast<int>(size.width),
                                           static_cast<int>(std::max<std::int64_t>(1, height)));
  }

  void Paint(const DotRun& run) {
    const std::int64_t units = paper_.units_per_inch;
    const std::int64_t pitch_x = units / run.dots_per_inch_x;
    const std::int64_t pitch_y = units / run.dots_per_inch_y;
    // On a grid finer than the pins (passes between pins) a dot is one pixel tall.
    const std::int64_t dot_height = grid_.interleaved ? units / grid_.y : pitch_y;
    const std::int64_t top = run.y - page_.top;
    // Where each dot is one pixel of the grid from a whole pixel (the editor's own streams), a
    // dot is set as that pixel.
    const bool dot_is_pixel = pitch_x * grid_.x == units && pitch_y * grid_.y == units &&
                              run.x * grid_.x % units == 0 && top * grid_.y % units == 0;
    const std::int64_t left_px = run.x * grid_.x / units;
    const std::int64_t top_px = top * grid_.y / units;
    const auto dot = [&](std::int64_t column, std::int64_t pin) {
      if (dot_is_pixel) {
        Pixel(left_px + column, top_px + pin);
      } else {
        Dot(run.x + column * pitch_x, top + pin * pitch_y, pitch_x, dot_height);
      }
    };
    if (dot_is_pixel && run.layout == DotLayout::PinColumns8) {
      return PixelColumns(run.bytes, left_px, top_px);
    }
    const std::size_t column_bytes = run.layout == DotLayout::PinColumns24 ? 3 : 1;
    for (std::size_t i = 0; i < run.bytes.size(); ++i) {
      const std::uint8_t byte = run.bytes[i];
      if (byte == 0) continue;
      for (int bit = 0; bit < 8; ++bit) {
        if ((byte & (0x80 >> bit)) == 0) continue;
        if (run.layout == DotLayout::RasterRow) {
          dot(static_cast<std::int64_t>(i * 8) + bit, 0);
        } else {
          dot(static_cast<std::int64_t>(i / column_bytes),
              static_cast<std::int64_t>(i % column_bytes) * 8 + bit);
        }
      }
    }
  }

  // Can be called only on a painter that is being given up, since the picture is moved out of it.
  platform::MonoBitmap Take() && { return std::move(picture_); }

 private:
  // Columns of eight pins, each pin one pixel from (x, y): eight columns at a time turned into
  // eight rows of eight pixels.
  void PixelColumns(const std::vector<std::uint8_t>& columns, std::int64_t x, std::int64_t y) {
    for (std::size_t i = 0; i < columns.size(); i += 8) {
      std::uint64_t block = 0;  // column i + k in byte k, from the most significant
      for (std::size_t k = 0; k < 8 && i + k < columns.size(); ++k) {
        block |= static_cast<std::uint64_t>(columns[i + k]) << (56 - 8 * k);
      }
      if (block == 0) continue;
      block = Transposed(block);  // now pin row b in byte b
      for (int b = 0; b < 8; ++b) {
        EightPixels(x + static_cast<std::int64_t>(i), y + b,
                    static_cast<std::uint8_t>(block >> (56 - 8 * b)));
      }
    }
  }

  // An 8 x 8 bit square, a byte a row, turned about its diagonal.
  static std::uint64_t Transposed(std::uint64_t x) {
    std::uint64_t t = (x ^ (x >> 7)) & 0x00AA00AA00AA00AAull;
    x ^= t ^ (t << 7);
    t = (x ^ (x >> 14)) & 0x0000CCCC0000CCCCull;
    x ^= t ^ (t << 14);
    t = (x ^ (x >> 28)) & 0x00000000F0F0F0F0ull;
    x ^= t ^ (t << 28);
    return x;
  }

  // Sets the pixels of `bits` (the first in the most significant bit) from (x, y), those inside
  // the picture.
  void EightPixels(std::int64_t x, std::int64_t y, std::uint8_t bits) {
    if (bits == 0 || y < 0 || y >= picture_.height || x >= picture_.width) return;
    if (picture_.width - x < 8)
      bits &= static_cast<std::uint8_t>(0xFF << (8 - (picture_.width - x)));
    std::uint8_t* row = picture_.bits.data() + y * picture_.row_bytes;
    const int shift = static_cast<int>(x % 8);
    row[x / 8] |= static_cast<std::uint8_t>(bits >> shift);
    if (shift != 0 && x / 8 + 1 < picture_.row_bytes) {
      row[x / 8 + 1] |= static_cast<std::uint8_t>(bits << (8 - shift));
    }
  }

  void Pixel(std::int64_t x, std::int64_t y) {
    if (x < 0 || y < 0 || x >= picture_.width || y >= picture_.height) return;
    picture_.bits[static_cast<std::size_t>(y * picture_.row_bytes + x / 8)] |=
        static_cast<std::uint8_t>(0x80 >> (x % 8));
  }

  // Fills the pixels of one dot, cut to the picture. A dot wholly outside leaves an empty range,
  // so the loops do nothing.
  void Dot(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
    const PixelSpan across = Cover(x, x + width, grid_.x, paper_.units_per_inch);
    const PixelSpan down = Cover(y, y + height, grid_.y, paper_.units_per_inch);
    const std::int64_t x0 = std::max<std::int64_t>(0, across.first);
    const std::int64_t x1 = std::min<std::int64_t>(picture_.width, across.last);
    const std::int64_t y0 = std::max<std::int64_t>(0, down.first);
    const std::int64_t y1 = std::min<std::int64_t>(picture_.height, down.last);
    for (std::int64_t row = y0; row < y1; ++row) {
      std::uint8_t* line = picture_.bits.data() + row * picture_.row_bytes;
      for (std::int64_t column = x0; column < x1; ++column) {
        // The leftmost pixel is the highest bit: column 10 is bit 0x20 of byte 1. Setting bits
        // with "or" keeps what overlapping dots have drawn.
        line[column / 8] |= static_cast<std::uint8_t>(0x80 >> (column % 8));
      }
    }
  }

  // The paper and the page are held by reference and must outlive the painter.
  const PrintedPaper& paper_;
  const PageSpan& page_;
  PageGrid grid_;
  platform::MonoBitmap picture_;
};

// The tallest run: 24 pins of 1/180 inch, or 8 pins at the coarsest pitch a configuration
// allows (above 50 dots per inch).
std::int64_t TallestRun(std::int64_t units_per_inch) { return units_per_inch * 8 / 50; }

}  // namespace

PageGrid GridOf(const PrintedPaper& paper) {
  std::set<int> across;
  std::set<int> down;
  std::set<std::int64_t> pass_tops;
  int finest_pins = 0;
  for (const DotRun& run : paper.runs) {
    across.insert(run.dots_per_inch_x);
    down.insert(run.dots_per_inch_y);
    if (run.layout == DotLayout::RasterRow) {
      across.insert(LaserDeviceDotsPerInch);
      down.insert(LaserDeviceDotsPerInch);
    } else {
      pass_tops.insert(run.y);
      finest_pins = std::max(finest_pins, run.dots_per_inch_y);
    }
  }
  PageGrid grid{Combined(across, PageGrid{}.x), Combined(down, PageGrid{}.y)};
  // Passes whose tops lie closer than a pin apart print between each other's pins: the grid
  // down is then also that of the passes' tops (those on a grid finer than any kept say
  // nothing). Lines fed by more than a pin, however finely, stay on the pins' grid.
  std::int64_t closest = paper.units_per_inch;
  for (auto top = pass_tops.begin(); top != pass_tops.end() && std::next(top) != pass_tops.end();
       ++top) {
    closest = std::min(closest, *std::next(top) - *top);
  }
  if (finest_pins == 0 || closest * finest_pins >= paper.units_per_inch) return grid;
  for (const std::int64_t top : pass_tops) {
    const std::int64_t step = std::gcd(top, paper.units_per_inch);
    const std::int64_t top_grid = paper.units_per_inch / (step == 0 ? paper.units_per_inch : step);
    if (top_grid <= MaxGridDotsPerInch) down.insert(static_cast<int>(top_grid));
  }
  const int finer = Combined(down, PageGrid{}.y);
  grid.interleaved = finer > grid.y;
  grid.y = finer;
  return grid;
}

PagePixels PageSize(const PrintedPaper& paper, std::size_t page, PageGrid grid) {
  return SizeOf(paper, paper.pages[page], grid);
}

// `page` must be a valid index into paper.pages. A run that crosses a page boundary is painted on
// both pages, each keeping its own part.
platform::MonoBitmap RasterizePage(const PrintedPaper& paper, std::size_t page, PageGrid grid) {
  const PageSpan& span = paper.pages[page];
  PagePainter painter(paper, span, grid);
  // Runs follow the paper down, so only those starting a run's height above the page or on it
  // can reach it.
  const auto first = std::partition_point(
      paper.runs.begin(), paper.runs.end(),
      [&](const DotRun& run) { return run.y + TallestRun(paper.units_per_inch) <= span.top; });
  // The order of the runs allows stopping at the first one that starts at or below the page's end.
  for (auto run = first; run != paper.runs.end() && run->y < span.top + span.length; ++run) {
    painter.Paint(*run);
  }
  return std::move(painter).Take();
}

}  // namespace tools::mikprint
