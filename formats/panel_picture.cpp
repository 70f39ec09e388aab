#include "formats/panel_picture.h"

#include <algorithm>
#include <cassert>

namespace formats {

platform::MonoBitmap PanelToBitmap(ConstPanelBlocks panel, int width_px) {
  assert(width_px > 0 && width_px % 8 == 0 && width_px <= PanelWidthPx);
  platform::MonoBitmap picture = platform::MonoBitmap::Blank(width_px, PanelRows);
  // Both keep a row as bytes of eight pixels, most significant bit leftmost.
  for (int y = 0; y < PanelRows; ++y) {
    const auto row = panel.Row(y).first(picture.row_bytes);
    std::copy(row.begin(), row.end(), picture.bits.begin() + y * picture.row_bytes);
  }
  return picture;
}

void BitmapToPanel(const platform::MonoBitmap& picture, int width_px, PanelBlocks panel) {
  assert(width_px > 0 && width_px % 8 == 0 && width_px <= PanelWidthPx);
  const int width = std::min(picture.width, width_px);
  const int height = std::min(picture.height, PanelRows);
  const int whole_bytes = width / 8;
  // The bits of a last partial byte that lie inside the picture.
  const std::uint8_t tail_mask = static_cast<std::uint8_t>(0xFF00 >> (width % 8));
  for (int y = 0; y < PanelRows; ++y) {
    const auto target = panel.Row(y);
    std::fill(target.begin(), target.end(), 0);
    if (y >= height) {
      continue;
    }
    const auto source = picture.bits.begin() + y * picture.row_bytes;
    std::copy_n(source, whole_bytes, target.begin());
    if (tail_mask != 0) {
      target[whole_bytes] = source[whole_bytes] & tail_mask;
    }
  }
}

}  // namespace formats
