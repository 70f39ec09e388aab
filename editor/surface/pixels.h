#pragma once

#include <cstddef>
#include <cstdint>

namespace editor {
struct Editor;
}

// The pixel primitives on video memory (mode 6: 640 x 200, even rows from offset 0, odd rows
// from 8,192, 80 bytes a row, the leftmost pixel in bit 7).
namespace editor::surface {

// The byte offset of screen pixel (x, y) in video memory.
constexpr std::size_t PixelAddress(int x, int y) {
  return static_cast<std::size_t>((y / 2) * 80 + (y % 2) * 8192 + x / 8);
}
// The bit of pixel x within its byte.
constexpr std::uint8_t PixelMask(int x) { return static_cast<std::uint8_t>(0x80 >> (x % 8)); }

// The screen plot without the clip window: ORs or XORs the pixel into video memory as the
// plot mode says, anywhere on the 640 x 200 screen; nothing off it.
void PlotScreenPixel(Editor& editor, int x, int y);

// The clipped screen plot: nothing outside the clip window; otherwise as PlotScreenPixel.
void PlotPixel(Editor& editor, int x, int y);

enum class BlockChange : std::uint8_t { Invert, Clear };

// Inverts or clears every pixel of the inclusive rectangle with corners (x0, y0) and (x1, y1),
// given in any order, one mask row per screen row. A rectangle that strays off the 640 x 200
// screen is cut at its edges.
void ChangeScreenBlock(Editor& editor, int x0, int y0, int x1, int y1, BlockChange change);

// XOR-inverts every pixel of the inclusive rectangle with corners (x0, y0) and (x1, y1), given
// in any order. No clipping: the caller keeps the rectangle on the screen.
void InvertBlock(Editor& editor, int x0, int y0, int x1, int y1);

}  // namespace editor::surface
