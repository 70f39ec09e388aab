#pragma once

#include <cstdint>
#include <span>

#include "platform/mono_bitmap.h"

// A rectangle of a one-bit picture, and its rows taken out on whole bytes.
namespace tools::pages {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Bytes a row of `width` pixels takes, 8 to a byte.
constexpr std::size_t RowBytes(int width) { return static_cast<std::size_t>(width + 7) / 8; }

// Row `y` of `part` (inside `picture`) into the first RowBytes(part.width) bytes of `row`: its
// first pixel in the most significant bit, zero bits after its last.
void CopyPartRow(const platform::MonoBitmap& picture, const PixelRect& part, int y,
                 std::span<std::uint8_t> row);

}  // namespace tools::pages
