/*
 * Shifts a text line's pixels in place, row by row, through a small view that hides the packed
 * bits. Since source and destination overlap, each shift walks in the order that reads a pixel
 * before it is overwritten.
 */
#include "editor/text/line_shift.h"

#include <algorithm>
#include <cstdint>

#include "editor/editor.h"
#include "editor/surface/panel_memory.h"
#include "formats/panel_layout.h"

namespace editor::text {
namespace {

// One panel row's pixels, bounded by the panel format's width.
class PanelRowPixels {
 public:
  PanelRowPixels(Editor& editor, int y)
      : row_(surface::PanelOf(editor).Row(y)), width_(editor.surface.format.width_px) {}
  // Columns outside the panel read as blank, and Set ignores them.
  bool Get(int x) const {
    return x >= 0 && x < width_ && (row_[static_cast<std::size_t>(x / 8)] & Mask(x)) != 0;
  }
  void Set(int x, bool ink) {
    if (x < 0 || x >= width_) return;
    std::uint8_t& byte = row_[static_cast<std::size_t>(x / 8)];
    byte = ink ? (byte | Mask(x)) : (byte & ~Mask(x));
  }

 private:
  // The leftmost pixel is the top bit: x = 10 lies in byte 1 under mask 20h.
  static std::uint8_t Mask(int x) { return static_cast<std::uint8_t>(0x80 >> (x % 8)); }
  std::span<std::uint8_t> row_;
  int width_;
};

template <typename Each>
void ForEachRow(Editor& editor, const LineStretch& line, Each&& each) {
  for (int y = std::max(line.top, 0); y <= std::min(line.bottom, formats::PanelRows - 1); ++y) {
    PanelRowPixels row(editor, y);
    each(row);
  }
}

}  // namespace

void ShiftLineRight(Editor& editor, const LineStretch& line, int width) {
  ForEachRow(editor, line, [&](PanelRowPixels& row) {
    // Runs from the right because each pixel comes from its left; the other order would repeat
    // pixels already moved.
    for (int x = line.to_x; x >= line.from_x; --x) {
      row.Set(x, x - width >= line.from_x && row.Get(x - width));
    }
  });
}

void ShiftLineLeft(Editor& editor, const LineStretch& line, int width) {
  ForEachRow(editor, line, [&](PanelRowPixels& row) {
    for (int x = line.from_x; x <= line.to_x; ++x) {
      // With to_x = 99 and width = 8, columns 92 to 99 have no source inside the stretch and
      // become blank.
      row.Set(x, x + width <= line.to_x && row.Get(x + width));
    }
  });
}

}  // namespace editor::text
