// Seeds for the cut file: cuts captured from a drawn screen by the editor's own capture, at
// every bit offset, written as the cut command writes them (the record, then filler up to a
// whole 512-byte block).

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "editor/surface/pixels.h"
#include "editor/tools/cut_buffer.h"
#include "fuzz_harness.h"

namespace {

namespace tools = editor::tools;

constexpr std::size_t BlockBytes = 512;

}  // namespace

void fuzz::WriteSeeds(SeedDirectory& seeds) {
  // A screen of diagonal stripes.
  std::array<std::uint8_t, editor::surface::ScreenBytes> video{};
  for (int y = 0; y < editor::surface::DrawingRows; ++y) {
    for (int x = (y * 3) % 7; x < editor::surface::ScreenWidthPx; x += 7) {
      video[editor::surface::PixelAddress(x, y)] |= editor::surface::PixelMask(x);
    }
  }
  for (const tools::CutBlock block : {tools::CutBlock{0, 7, 0, 0}, tools::CutBlock{3, 40, 5, 30},
                                      tools::CutBlock{101, 300, 10, 90}}) {
    tools::CutBuffer cut{};
    tools::CaptureCutFrom(video, block, cut);
    const std::size_t length = tools::CutHeaderOf(cut).RecordBytes();
    std::vector<std::uint8_t> file(cut.begin(), cut.begin() + static_cast<std::ptrdiff_t>(length));
    file.resize((length + BlockBytes - 1) / BlockBytes * BlockBytes, 0);
    seeds.Save("cut_" + std::to_string(block.left) + "_" + std::to_string(block.top) + ".crt",
               file);
  }
}
