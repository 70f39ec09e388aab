// Seeds for the screen file: screens of text and lines as the editor writes them, video memory
// from its start, 16,500 bytes rounded up to 16,896.

#include <vector>

#include "editor/surface/pixels.h"
#include "fuzz_harness.h"

namespace {

constexpr std::size_t WrittenBytes = 16896;

}  // namespace

void fuzz::WriteSeeds(SeedDirectory& seeds) {
  std::vector<std::uint8_t> screen(WrittenBytes, 0);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < editor::surface::ScreenWidthPx; ++x) {
      if (x == y || x % 64 == 0 || y == 195) {
        screen[editor::surface::PixelAddress(x, y)] |= editor::surface::PixelMask(x);
      }
    }
  }
  seeds.Save("lines.tel", screen);
  seeds.Save("blank.tel", std::vector<std::uint8_t>(WrittenBytes, 0));
}
