#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "editor/surface/surface_state.h"
#include "formats/panel_layout.h"

// The reduced view as a picture: the whole panel at a quarter of its size each way, a reduced
// pixel set when any of the 4 x 4 panel pixels it stands for is set, between two dotted bands.
// Pure functions over the panel's bytes and video memory.
namespace editor::surface {

// The dot patterns of the bands left and right of the reduced view.
constexpr std::uint8_t LeftBandPattern = 0x55;
constexpr std::uint8_t RightBandPattern = 0xAA;
constexpr int ReducedViewRows = 192;  // (largest window row 24 div 8 + 1) x 192 / 4

// The reduced view's frame on the screen for the format: its left edge (200, 120 or 168), a
// quarter of the panel's width across, rows 0..191.
ClipWindow ReducedViewFrame(const PanelFormatSettings& format);

// Reduces the four panel rows ORed into `accumulator` (the format's width in bytes): every
// accumulator byte gives two reduced pixels, its high half the first and its low half the
// second, four accumulator bytes one reduced byte filled from its high bit. Writes
// (accumulator bytes + 3) / 4 bytes into `reduced`, the last one partly filled when the width
// is not a multiple of 4 bytes.
void ReduceRow(std::span<const std::uint8_t> accumulator, std::span<std::uint8_t> reduced);

// Draws the reduced view of `panel` in the format `format` into the drawing rows of `video`:
// the rows cleared, the bands of 55h and AAh beside the view, every reduced row from four
// panel rows. The status line is left alone.
void DrawReducedPicture(const formats::ConstPanelBlocks& panel, const PanelFormatSettings& format,
                        std::span<std::uint8_t, ScreenBytes> video);

}  // namespace editor::surface
