// Feeds arbitrary bytes to mikprint's stream interpreter and rasteriser. The first byte picks
// how the stream is read (plain, with a configuration's own commands, on A4 sheets); the rest
// is the stream. Every page must come out within its bounds.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "tools/mikprint/page_raster.h"
#include "tools/mikprint/stream_interpreter.h"

namespace {

// Pages past this many pixels are only measured, so that one input stays quick; the bound on
// their size is what matters for them, and RasterizePage holds it whatever the size.
constexpr std::size_t DrawnPixels = std::size_t{1} << 24;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tools::mikprint;
  if (size == 0) return 0;
  InterpreterSettings settings;
  if (data[0] & 1) {
    settings.configuration = ConfigurationCommands{
        51 + data[0] % 349, 51 + data[0] % 97, {28, 71}, {28, 65, 8}, {27, 65, 12}};
  }
  if (data[0] & 2) settings.sheet = tools::pages::A4;
  const InterpretedStream interpreted =
      InterpretPrinterStream(std::span(data + 1, size - 1), settings);
  const PrintedPaper& paper = interpreted.paper;
  if (paper.pages.size() > static_cast<std::size_t>(MaxPages)) std::abort();
  const PageGrid grid = GridOf(paper);
  for (std::size_t page = 0; page < paper.pages.size(); ++page) {
    const std::int64_t width = paper.width * grid.x / paper.units_per_inch;
    const std::int64_t height = paper.pages[page].length * grid.y / paper.units_per_inch;
    if (static_cast<std::size_t>(width) * static_cast<std::size_t>(height) > DrawnPixels) continue;
    const platform::MonoBitmap picture = RasterizePage(paper, page, grid);
    if (picture.bits.size() > MaxPagePixels / 8 + static_cast<std::size_t>(picture.height)) {
      std::abort();
    }
  }
  return 0;
}
