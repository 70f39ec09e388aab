// Writes a small seed corpus for the panel decoder fuzzer into the directory given: panel files
// of every record kind and format, made by the encoder at run time.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "formats/panel_file.h"

namespace {

using formats::PanelFormat;

bool Save(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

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

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: panel_fuzz_seeds DIRECTORY\n");
    return 2;
  }
  const std::string directory = argv[1];
  bool saved = true;
  const formats::PanelMemory blank;
  formats::PanelMemory drawing;
  Draw(drawing.Blocks(), 1);
  for (const PanelFormat format :
       {PanelFormat::Columns80, PanelFormat::Columns132, PanelFormat::Laser}) {
    const std::string code(1, formats::PanelFormatCode(format));
    saved &= Save(directory + "/blank_" + code + ".pnl",
                  formats::EncodePanelFile(blank.Blocks(), format, formats::BlankPanelHeader()));
    saved &= Save(directory + "/drawing_" + code + ".pnl",
                  formats::EncodePanelFile(drawing.Blocks(), format, formats::BlankPanelHeader()));
  }

  // Plain records without a header: two records, the second cut short.
  std::vector<std::uint8_t> plain(formats::PlainRecordBytes, 0x18);
  plain[0] = 3;
  plain.push_back(1);
  plain.insert(plain.end(), 40, 0x81);
  saved &= Save(directory + "/plain.pnl", plain);

  if (!saved) {
    std::fprintf(stderr, "panel_fuzz_seeds: cannot write into %s\n", directory.c_str());
    return 1;
  }
  return 0;
}
