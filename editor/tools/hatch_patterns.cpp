/*
 * Holds the pattern table and uses it to turn a solid fill into a hatched one. A choice becomes a
 * selection, a pattern number plus an XOR word; HatchWord then yields one row of it as a 16-bit
 * word, and ApplyHatch masks the snapshot's ink with these words. The rows and columns are counted
 * from the screen's origin, not from the filled region, so neighbouring regions with the same
 * hatch join without a seam.
 */
#include "editor/tools/hatch_patterns.h"

#include <cassert>
#include <cstddef>

#include "editor/surface/pixels.h"
#include "editor/surface/surface_state.h"

namespace editor::tools {
namespace {

// Takes the bytes row by row, the even column's before the odd one's.
constexpr HatchPattern Pairs(std::uint8_t r0e, std::uint8_t r0o, std::uint8_t r1e, std::uint8_t r1o,
                             std::uint8_t r2e, std::uint8_t r2o, std::uint8_t r3e, std::uint8_t r3o,
                             std::uint8_t r4e, std::uint8_t r4o, std::uint8_t r5e, std::uint8_t r5o,
                             std::uint8_t r6e, std::uint8_t r6o, std::uint8_t r7e,
                             std::uint8_t r7o) {
  return HatchPattern{{{r0e, r0o},
                       {r1e, r1o},
                       {r2e, r2o},
                       {r3e, r3o},
                       {r4e, r4o},
                       {r5e, r5o},
                       {r6e, r6o},
                       {r7e, r7o}}};
}

// Patterns whose two byte columns agree, given as one byte per row.
constexpr HatchPattern Even(std::uint8_t r0, std::uint8_t r1, std::uint8_t r2, std::uint8_t r3,
                            std::uint8_t r4, std::uint8_t r5, std::uint8_t r6, std::uint8_t r7) {
  return Pairs(r0, r0, r1, r1, r2, r2, r3, r3, r4, r4, r5, r5, r6, r6, r7, r7);
}

// The position in this table is the pattern number, which the choices and InvertedPatterns use as
// an index, so reordering it changes what a choice gives.
constexpr std::array<HatchPattern, HatchPatternCount> Patterns = {
    Even(0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF),  // 0 solid
    Even(0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA),  // 1 grey
    Even(0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00, 0x80),  // 2 sparse dots
    Even(0xC0, 0x60, 0x30, 0x18, 0x0C, 0x06, 0x03, 0x81),  // 3 diagonal down
    Even(0x33, 0x00, 0xFF, 0x00, 0x33, 0x00, 0xFF, 0x00),  // 4
    Even(0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F),  // 5 chequers
    Even(0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11),  // 6 thin diagonal
    Even(0x3C, 0x42, 0x3C, 0x42, 0x3C, 0x42, 0x3C, 0x42),  // 7
    Even(0x03, 0x06, 0x0C, 0x18, 0x30, 0x60, 0xC0, 0x81),  // 8 diagonal up
    Even(0x81, 0x81, 0xFF, 0x81, 0x81, 0x81, 0xFF, 0x81),  // 9 bricks
    Even(0x00, 0x38, 0x1C, 0x00, 0x00, 0x38, 0x1C, 0x00),  // 10
    Even(0x03, 0x0C, 0x30, 0xC0, 0xC0, 0x30, 0x0C, 0x03),  // 11 zigzag
    Even(0x3C, 0x24, 0x3C, 0x00, 0x3C, 0x24, 0x3C, 0x00),  // 12
    Even(0xF8, 0x00, 0x1F, 0x00, 0xF8, 0x00, 0x1F, 0x00),  // 13
    Even(0xC0, 0xCC, 0xCC, 0x0C, 0xC0, 0xCC, 0xCC, 0x0C),  // 14
    Pairs(0x38, 0x00, 0x6C, 0x00, 0xC6, 0x00, 0xFF, 0x11, 0x00, 0x38, 0x00, 0x6C, 0x00, 0xC6, 0x11,
          0xFF),                                           // 15 scales
    Even(0x03, 0x0C, 0x30, 0x00, 0x03, 0x0C, 0x30, 0x00),  // 16
    Pairs(0x01, 0x80, 0xFF, 0xFF, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01, 0xFF, 0xFF, 0x01, 0x80, 0x01,
          0x80),  // 17
    Pairs(0xC0, 0x03, 0x30, 0x0C, 0x0C, 0x30, 0x03, 0xC0, 0xC0, 0x03, 0x30, 0x0C, 0x0C, 0x30, 0x03,
          0xC0),                                           // 18 crossed diagonals
    Even(0x00, 0x06, 0x0C, 0xFF, 0x30, 0x60, 0x00, 0x00),  // 19
};

// The patterns that choices 20..35 show inverted.
constexpr std::array<std::uint8_t, HatchChoiceCount - HatchPatternCount> InvertedPatterns = {
    3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

// Video memory up to the end of the last drawing row's bank: the snapshot's length.
constexpr std::size_t SnapshotBytes = 16000;

}  // namespace

const HatchPattern& HatchPatternOf(int number) {
  assert(number >= 0 && number < HatchPatternCount);
  return Patterns[static_cast<std::size_t>(number)];
}

HatchSelection HatchSelectionOf(int choice) {
  assert(choice >= 0 && choice < HatchChoiceCount);
  if (choice < HatchPatternCount) return {static_cast<std::uint8_t>(choice), 0x0000};
  // Choice 25 takes entry 5, pattern 9, and the all-ones word turns its ink and blank pixels
  // round. The assert keeps the index within 0..15.
  return {InvertedPatterns[static_cast<std::size_t>(choice - HatchPatternCount)], 0xFFFF};
}

std::uint16_t HatchWord(HatchSelection selection, int row) {
  // `row` is not checked here: it must be 0..7, which ApplyHatch gets by taking the screen row
  // modulo HatchPatternRows.
  const std::array<std::uint8_t, 2>& pair = HatchPatternOf(selection.pattern)[row];
  // Bytes 12h and 34h give 3412h, or CBEDh inverted.
  return static_cast<std::uint16_t>((pair[0] | (pair[1] << 8)) ^ selection.inversion);
}

void ApplyHatch(std::span<std::uint8_t> video, std::span<const std::uint8_t> snapshot,
                HatchSelection selection) {
  assert(video.size() >= surface::ScreenBytes && snapshot.size() >= SnapshotBytes);
  for (int y = 0; y < surface::DrawingRows; ++y) {
    const std::uint16_t word = HatchWord(selection, y % HatchPatternRows);
    const std::array<std::uint8_t, 2> bytes = {static_cast<std::uint8_t>(word & 0xFF),
                                               static_cast<std::uint8_t>(word >> 8)};
    // Drawing rows lie in banks, so each row's address is looked up rather than advanced by the
    // row length.
    const std::size_t row = surface::PixelAddress(0, y);
    for (std::size_t column = 0; column < surface::ScreenRowBytes; ++column) {
      // The OR only adds ink: snapshot F0h under pattern byte CCh gives C0h, and 03h already there
      // becomes C3h. `video` must therefore not hold the solid fill any more, or the hatch would
      // not show.
      video[row + column] |= snapshot[row + column] & bytes[column % 2];
    }
  }
}

}  // namespace editor::tools
