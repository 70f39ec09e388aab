#pragma once

#include <array>
#include <cstdint>
#include <span>

// The hatch patterns the paint tool lays into a filled region: 20 patterns of 8 rows, each row
// two bytes (the even and the odd byte column of the screen), so a pattern is 16 pixels wide
// and tiles the screen from even byte columns and rows that are multiples of 8. Bit 7 is the
// leftmost pixel, 1 = ink.
namespace editor::tools {

constexpr int HatchPatternCount = 20;
constexpr int HatchChoiceCount = 36;  // the 20 patterns and 16 of them inverted
constexpr int HatchPatternRows = 8;

using HatchPattern = std::array<std::array<std::uint8_t, 2>, HatchPatternRows>;

// Pattern `number`, 0..19.
const HatchPattern& HatchPatternOf(int number);

// What a hatch choice stands for: a pattern and the word XORed into each of its rows (0000h
// plain, FFFFh inverted).
struct HatchSelection {
  std::uint8_t pattern = 0;
  std::uint16_t inversion = 0x0000;
  friend bool operator==(HatchSelection, HatchSelection) = default;
};

// Choice 0..19 is pattern 0..19 as it is; choices 20..35 are patterns 3, 4, 6, 7, 8, 9, 10,
// 11, 12, 13, 14, 15, 16, 17, 18, 19 inverted.
HatchSelection HatchSelectionOf(int choice);

// Row `row` (0..7) of the selection's pattern as a little-endian word: the even byte column's
// byte in the low half, the odd one's in the high half, with the inversion applied.
std::uint16_t HatchWord(HatchSelection selection, int row);

// The paint tool's last step: every word of drawing rows 0..191 of `video` (the adapter's
// layout) gains the snapshot's ink that the pattern word of its row lets through, i.e.
// video |= snapshot & pattern. `snapshot` is a copy of video memory made when the region was
// filled solid; its first 16,000 bytes are used.
void ApplyHatch(std::span<std::uint8_t> video, std::span<const std::uint8_t> snapshot,
                HatchSelection selection);

}  // namespace editor::tools
