#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "editor/surface/surface_state.h"
#include "formats/cut_record.h"

// The cut buffer and the operations on its bytes alone: capturing a block of video memory,
// re-aligning the rows bitwise, mirroring. The tools that show the cut on the screen build on
// these (cut_drawing.h).
namespace editor::tools {

using CutBuffer = std::array<std::uint8_t, formats::CutBufferBytes>;
using CutBytes = std::span<std::uint8_t, formats::CutBufferBytes>;
using ConstCutBytes = std::span<const std::uint8_t, formats::CutBufferBytes>;

// A block of the screen's drawing rows, normalised: left <= right, top <= bottom, inside
// 0..639 x 0..191.
struct CutBlock {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// The header of the cut in `cut`.
formats::CutHeader CutHeaderOf(ConstCutBytes cut);

// Empties the cut: bytes per row and rows 0.
void EmptyCut(CutBytes cut);

// Fills `cut` from `block` of `video`: every row the block's byte columns and one zero byte,
// with the bits left and right of the block cleared; bit offset left mod 8, width less one
// right - left.
void CaptureCutFrom(std::span<const std::uint8_t, surface::ScreenBytes> video, CutBlock block,
                    CutBytes cut);

// Shifts all the row data as one bit string so that the bit offset becomes `target` (0..7);
// bits enter as zeros, and the spare byte of each row takes what moves out on the right.
void AlignCut(CutBytes cut, std::uint8_t target);

// Mirrors the cut left to right: aligned to bit 0, the bytes holding the pixels are reversed
// in order and bit by bit, leaving the pixels ending at a byte boundary; the bit offset says
// where they now start.
void ReflectCutWidth(CutBytes cut);

// Mirrors the cut top to bottom by exchanging whole rows.
void ReflectCutHeight(CutBytes cut);

}  // namespace editor::tools
