#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "data/bitmap.h"

namespace data {

// A 640 x 200 picture laid out as the adapter's mode-6 video memory holds it: even rows from
// offset 0, odd rows from offset 2000h, 80 bytes per row, leftmost pixel in bit 7, 1 = lit. Only
// offsets 0..15,999 are kept: the gap 8,000..8,191 is zero and the odd rows past 15,999 lie in
// the status line.
constexpr int CgaWidthPx = 640;
constexpr int CgaHeightPx = 200;
constexpr int CgaRowBytes = 80;
constexpr std::size_t CgaOddBankOffset = 0x2000;
constexpr std::size_t CgaPictureBytes = 16000;
constexpr int StatusLineFirstRow = 192;

// The video memory offset of row y's first byte.
constexpr std::size_t CgaRowOffset(int y) {
  return (y & 1) * CgaOddBankOffset + static_cast<std::size_t>(y >> 1) * CgaRowBytes;
}

// Lays out a 640 x 200 picture whose status-line rows 192..199 are blank. Returns nothing and
// fills `error` for any other size or for ink on the status line.
std::optional<std::array<std::uint8_t, CgaPictureBytes>> CgaPictureFromBitmap(const Bitmap& picture,
                                                                              std::string& error);

// XORs each byte with a running key that grows by `key_step` (wrapping at 8 bits) before each
// byte, starting from `key_start`. Applied twice with the same keys it gives the bytes back.
void XorWithRunningKey(std::span<std::uint8_t> bytes, std::uint8_t key_start,
                       std::uint8_t key_step);

}  // namespace data
