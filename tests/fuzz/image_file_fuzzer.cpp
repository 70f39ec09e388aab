// Feeds arbitrary bytes to the picture decoders that mikpanel's import reads PBM and PNG files
// with, and to its cut-file reader. A refused file gives no picture; a decoded picture must
// have the shape it claims, come back pixel for pixel from both kinds of file the system
// writes, agree with its grey reading at half grey, and reach the panel as the import places
// it (cut at the widest panel's edges). A cut read from the bytes comes back from the cut file
// written of it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "formats/cut_picture.h"
#include "formats/panel_layout.h"
#include "formats/panel_picture.h"
#include "fuzz_harness.h"
#include "platform/image_file.h"

namespace {

bool SamePicture(const platform::MonoBitmap& a, const platform::MonoBitmap& b) {
  if (a.width != b.width || a.height != b.height) return false;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (a.Get(x, y) != b.Get(x, y)) return false;
    }
  }
  return true;
}

bool PanelPixel(formats::ConstPanelBlocks panel, int x, int y) {
  return (panel.Row(y)[x / 8] >> (7 - x % 8) & 1) != 0;
}

// A cut file's picture, when the bytes read as one.
void CheckCut(std::span<const std::uint8_t> bytes) {
  const std::optional<platform::MonoBitmap> cut = formats::DecodeCutFile(bytes);
  if (!cut || cut->width > formats::LargestCutWidthPx || cut->height > formats::LargestCutRows) {
    return;
  }
  const auto again = formats::DecodeCutFile(formats::EncodeCutFile(*cut));
  fuzz::Check(again && SamePicture(*again, *cut));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckCut({data, size});
  const platform::ImageReadResult read = platform::DecodeImage({data, size});
  const platform::GreyImageReadResult grey = platform::DecodeGreyImage({data, size});
  const platform::MonoBitmap& picture = read.picture;
  fuzz::Check(read.error.empty() == grey.error.empty());
  if (!read.error.empty()) {
    fuzz::Check(picture.width == 0 && picture.height == 0 && picture.bits.empty());
    return 0;
  }
  fuzz::Check(picture.width >= 1 && picture.width <= platform::MaxImageSidePx);
  fuzz::Check(picture.height >= 1 && picture.height <= platform::MaxImageSidePx);
  fuzz::Check(picture.row_bytes >= (picture.width + 7) / 8);
  fuzz::Check(picture.bits.size() == static_cast<std::size_t>(picture.row_bytes) *
                                         static_cast<std::size_t>(picture.height));

  fuzz::Check(grey.width == picture.width && grey.height == picture.height &&
              grey.levels.size() == static_cast<std::size_t>(grey.width) * grey.height);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      fuzz::Check((grey.levels[static_cast<std::size_t>(y) * grey.width + x] < 128) ==
                  picture.Get(x, y));
    }
  }

  for (const platform::ImageFileKind kind :
       {platform::ImageFileKind::Pbm, platform::ImageFileKind::Png}) {
    const auto file = platform::EncodeImage(picture, kind);
    fuzz::Check(SamePicture(platform::DecodeImage(file).picture, picture));
  }

  // Kept between runs: a panel is 160 KiB, and the import clears it first.
  static formats::PanelMemory panel;
  const int width_px = formats::GeometryOf(formats::PanelFormat::Columns132).width_px;
  formats::BitmapToPanel(picture, width_px, panel.Blocks());
  const int rows = std::min(picture.height, formats::PanelRows);
  const int columns = std::min(picture.width, width_px);
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x)
      fuzz::Check(PanelPixel(panel.Blocks(), x, y) == picture.Get(x, y));
  }
  return 0;
}
