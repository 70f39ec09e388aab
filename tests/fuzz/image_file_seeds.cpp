// Seeds for the picture decoders: small pictures written by the system's own encoders as PBM,
// PNG and cut files, and a plain (P1) PBM with comments.

#include <algorithm>
#include <string>
#include <utility>

#include "formats/cut_picture.h"
#include "fuzz_harness.h"
#include "platform/image_file.h"
#include "platform/mono_bitmap.h"

namespace {

// A frame with a diagonal: ink at the edges of bytes and rows.
platform::MonoBitmap Picture(int width, int height) {
  platform::MonoBitmap picture = platform::MonoBitmap::Blank(width, height);
  for (int x = 0; x < width; ++x) {
    picture.Set(x, 0, true);
    picture.Set(x, height - 1, true);
  }
  for (int y = 0; y < height; ++y) {
    picture.Set(0, y, true);
    picture.Set(width - 1, y, true);
    picture.Set(y * (width - 1) / std::max(height - 1, 1), y, true);
  }
  return picture;
}

}  // namespace

void fuzz::WriteSeeds(SeedDirectory& seeds) {
  for (const auto& [width, height] : {std::pair{1, 1}, std::pair{13, 7}, std::pair{64, 30}}) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const platform::MonoBitmap picture = Picture(width, height);
    seeds.Save(size + ".pbm", platform::EncodeImage(picture, platform::ImageFileKind::Pbm));
    seeds.Save(size + ".png", platform::EncodeImage(picture, platform::ImageFileKind::Png));
    seeds.Save(size + ".crt", formats::EncodeCutFile(picture));
  }
  seeds.Save("plain.pbm", "P1\n# a comment\n5 3\n1 0 1 0 1\n0 1 0 1 0\n11111\n");
}
