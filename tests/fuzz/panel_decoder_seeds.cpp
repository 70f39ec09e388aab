// Seeds for the panel decoder: panel files of every record kind and format, made by the
// encoder at run time.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "formats/panel_file.h"
#include "fuzz_harness.h"

namespace {

using formats::PanelFormat;

// A few lines, a box and a patch of noise: many distinct rows, most of them sparse.
void Draw(formats::PanelBlocks panel, std::uint32_t seed) {
  std::mt19937 random(seed);
  for (int y = 100; y < 140; ++y) {
    panel.Row(y)[10] = 0xFF;
    panel.Row(y)[40] = 0x01;
  }
  for (int x = 10; x <= 40; ++x) {
    panel.Row(100)[x] = 0xFF;
    panel.Row(139)[x] = 0xFF;
  }
  for (int y = 400; y < 404; ++y) {
    for (int x = 60; x < 180; ++x) {
      panel.Row(y)[x] = static_cast<std::uint8_t>(random());
    }
  }
}

}  // namespace

void fuzz::WriteSeeds(SeedDirectory& seeds) {
  const formats::PanelMemory blank;
  formats::PanelMemory drawing;
  Draw(drawing.Blocks(), 1);
  for (const PanelFormat format :
       {PanelFormat::Columns80, PanelFormat::Columns132, PanelFormat::Laser}) {
    const std::string code(1, formats::PanelFormatCode(format));
    seeds.Save("blank_" + code + ".pnl",
               formats::EncodePanelFile(blank.Blocks(), format, formats::BlankPanelHeader()));
    seeds.Save("drawing_" + code + ".pnl",
               formats::EncodePanelFile(drawing.Blocks(), format, formats::BlankPanelHeader()));
  }

  // Plain records without a header: two records, the second cut short.
  std::vector<std::uint8_t> plain(formats::PlainRecordBytes, 0x18);
  plain[0] = 3;
  plain.push_back(1);
  plain.insert(plain.end(), 40, 0x81);
  seeds.Save("plain.pnl", plain);
}
