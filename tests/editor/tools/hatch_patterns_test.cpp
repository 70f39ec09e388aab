#include "editor/tools/hatch_patterns.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "editor/surface/pixels.h"
#include "editor/surface/surface_state.h"

namespace editor::tools {
namespace {

TEST(HatchPatternsTest, ChoicesMapToPatternsAndTheirInverses) {
  for (int choice = 0; choice < HatchPatternCount; ++choice) {
    EXPECT_EQ(HatchSelectionOf(choice), (HatchSelection{static_cast<std::uint8_t>(choice), 0}));
  }
  const std::array<std::uint8_t, 16> inverted = {3,  4,  6,  7,  8,  9,  10, 11,
                                                 12, 13, 14, 15, 16, 17, 18, 19};
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(HatchSelectionOf(HatchPatternCount + i), (HatchSelection{inverted[i], 0xFFFF}));
  }
}

TEST(HatchPatternsTest, WordsHoldTheEvenColumnInTheLowByte) {
  struct Case {
    int choice;
    int row;
    std::uint16_t word;
  };
  for (const Case& c : std::vector<Case>{
           {0, 5, 0xFFFF},   // solid, as the plain fill
           {1, 0, 0x5555},   // grey, row 0
           {1, 1, 0xAAAA},   //
           {3, 7, 0x8181},   //
           {15, 3, 0x11FF},  // FF in the even column, 11 in the odd one
           {15, 7, 0xFF11},  //
           {17, 0, 0x8001},  //
           {18, 3, 0xC003},  //
           {19, 3, 0xFFFF},  //
           {20, 0, 0x3F3F},  // pattern 3 inverted: C0 C0 complemented
           {20, 7, 0x7E7E},  //
           {31, 3, 0xEE00},  // pattern 15 inverted
           {35, 0, 0xFFFF},  // pattern 19 inverted: 00 00 complemented
       }) {
    EXPECT_EQ(HatchWord(HatchSelectionOf(c.choice), c.row), c.word)
        << "choice " << c.choice << " row " << c.row;
  }
}

TEST(HatchPatternsTest, HatchGoesOnlyWhereTheSnapshotHasInkAlignedToTheScreen) {
  std::array<std::uint8_t, surface::ScreenBytes> video{};
  std::array<std::uint8_t, surface::ScreenBytes> snapshot{};
  auto set = [](auto& bytes, int x, int y) {
    bytes[surface::PixelAddress(x, y)] |= surface::PixelMask(x);
  };
  auto ink = [](const auto& bytes, int x, int y) {
    return (bytes[surface::PixelAddress(x, y)] & surface::PixelMask(x)) != 0;
  };
  // Two filled regions side by side, from x 5 to 20 and 21 to 40, rows 3..12; a drawn pixel
  // outside them that the hatch must keep.
  for (int y = 3; y <= 12; ++y)
    for (int x = 5; x <= 40; ++x) set(snapshot, x, y);
  set(video, 100, 100);
  set(snapshot, 100, 100);
  const HatchSelection selection = HatchSelectionOf(15);
  ApplyHatch(video, snapshot, selection);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 48; ++x) {
      const bool inside = x >= 5 && x <= 40 && y >= 3 && y <= 12;
      const std::uint16_t word = HatchWord(selection, y % 8);
      // Bytes 0 and 1 of each 16-pixel tile are the word's low and high halves.
      const std::uint8_t byte = (x / 8) % 2 == 0 ? word & 0xFF : word >> 8;
      const bool pattern = (byte & (0x80 >> (x % 8))) != 0;
      EXPECT_EQ(ink(video, x, y), inside && pattern) << x << "," << y;
    }
  }
  EXPECT_TRUE(ink(video, 100, 100));
  // Row 191, the last drawing row, is hatched; the status rows are not touched.
  std::array<std::uint8_t, surface::ScreenBytes> full{};
  full.fill(0xFF);
  std::array<std::uint8_t, surface::ScreenBytes> blank{};
  ApplyHatch(blank, full, HatchSelectionOf(0));
  EXPECT_TRUE(ink(blank, 639, 191));
  EXPECT_FALSE(ink(blank, 0, 192));
}

}  // namespace
}  // namespace editor::tools
