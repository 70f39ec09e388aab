/*
 * Builds the quarter-size picture of the panel straight in video memory. DrawReducedPicture clears
 * the drawing rows, lays the dotted bands, then ORs four panel rows at a time into an accumulator
 * that ReduceRow shrinks to one screen row. ReducedViewFrame gives the matching pixel bounds for
 * clipping.
 */
#include "editor/surface/reduced_view_pixels.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "editor/surface/pixels.h"

namespace editor::surface {
namespace {

constexpr int BandBytes = 3;
constexpr int PanelRowsPerReducedRow = 4;
// Reduced bytes of the widest panel, 1600 pixels.
constexpr std::size_t MostReducedBytes = formats::PanelRowStride / 4;
// A 1200-pixel panel's view ends in the middle of a byte; its right band starts in that byte's
// low half.
constexpr std::array<std::uint8_t, 4> HalfByteRightBand = {0x0A, 0xAA, 0xAA, 0xA0};

}  // namespace

ClipWindow ReducedViewFrame(const PanelFormatSettings& format) {
  const int reduced_width = format.width_px / 4;
  // The bounds are inclusive: a 960-pixel panel gives 240 reduced pixels, so x runs from 200 to
  // 439.
  return {format.reduced_view_left,
          static_cast<std::int16_t>(format.reduced_view_left + reduced_width - 1), 0,
          ReducedViewRows - 1};
}

void ReduceRow(std::span<const std::uint8_t> accumulator, std::span<std::uint8_t> reduced) {
  assert(reduced.size() >= (accumulator.size() + 3) / 4);
  std::fill_n(reduced.begin(), (accumulator.size() + 3) / 4, std::uint8_t{0});
  for (std::size_t i = 0; i < accumulator.size(); ++i) {
    // Byte 5 with the value 0x01 gives pixel 10; its low half sets pixel 11, which is bit 0x10 of
    // reduced byte 1.
    const std::size_t pixel = 2 * i;
    std::uint8_t& out = reduced[pixel / 8];
    if (accumulator[i] & 0xF0) out |= static_cast<std::uint8_t>(0x80 >> (pixel % 8));
    if (accumulator[i] & 0x0F) out |= static_cast<std::uint8_t>(0x80 >> ((pixel + 1) % 8));
  }
}

void DrawReducedPicture(const formats::ConstPanelBlocks& panel, const PanelFormatSettings& format,
                        std::span<std::uint8_t, ScreenBytes> video) {
  const std::size_t row_bytes = format.row_bytes;
  const std::size_t whole_bytes = row_bytes / 4;
  // True for a 1200-pixel panel: its 150 bytes make 37 whole reduced bytes and four pixels more.
  const bool half_byte = row_bytes % 4 != 0;
  // The left edge must be a multiple of 8, and at least 24 to leave room for the left band.
  const int first_column = format.reduced_view_left / 8;
  const int right_band_column = first_column + static_cast<int>(whole_bytes);

  for (int y = 0; y < DrawingRows; ++y) {
    std::fill_n(video.data() + PixelAddress(0, y), ScreenRowBytes, std::uint8_t{0});
  }
  for (int y = 0; y < ReducedViewRows; ++y) {
    std::uint8_t* row = video.data() + PixelAddress(0, y);
    std::fill_n(row + first_column - BandBytes, BandBytes, LeftBandPattern);
    if (half_byte) {
      std::copy(HalfByteRightBand.begin(), HalfByteRightBand.end(), row + right_band_column);
    } else {
      std::fill_n(row + right_band_column, BandBytes, RightBandPattern);
    }
  }

  std::array<std::uint8_t, formats::PanelRowStride> accumulator{};
  std::array<std::uint8_t, MostReducedBytes> reduced{};
  for (int ry = 0; ry < ReducedViewRows; ++ry) {
    std::fill(accumulator.begin(), accumulator.end(), std::uint8_t{0});
    for (int k = 0; k < PanelRowsPerReducedRow; ++k) {
      const auto panel_row = panel.Row(PanelRowsPerReducedRow * ry + k);
      for (std::size_t i = 0; i < row_bytes; ++i) accumulator[i] |= panel_row[i];
    }
    ReduceRow(std::span(accumulator).first(row_bytes), reduced);
    std::uint8_t* row = video.data() + PixelAddress(0, ry) + first_column;
    std::copy_n(reduced.begin(), whole_bytes, row);
    // The last reduced byte fills only its high half. OR keeps the band's dots already in the low
    // half, so the bands must be drawn before the rows.
    if (half_byte) row[whole_bytes] |= reduced[whole_bytes];
  }
}

}  // namespace editor::surface
