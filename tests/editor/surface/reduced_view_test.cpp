/*
 * Checks how the 768-row panel is shrunk to a quarter each way onto the 192 drawing rows of the
 * screen, with a band of dots on either side. No editor is needed: the tests mark a few pixels in
 * a row or in their own PanelMemory, run the reduction into a plain buffer and look at the
 * resulting bytes. FormatOf supplies the sizes that place the view.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "editor/surface/pixels.h"
#include "editor/surface/reduced_view_pixels.h"

namespace editor::surface {
namespace {

using Video = std::array<std::uint8_t, ScreenBytes>;

// After the format come the width in pixels, the bytes per row, the largest window column and row,
// and the screen x where the view starts. That x centres the view, rounded down to a whole byte:
// the laser's 300 reduced pixels would be centred from 170 and start at 168.
PanelFormatSettings FormatOf(formats::PanelFormat format) {
  switch (format) {
    case formats::PanelFormat::Columns80:
      return {format, 960, 120, 4, 24, 200};
    case formats::PanelFormat::Columns132:
      return {format, 1600, 200, 12, 24, 120};
    case formats::PanelFormat::Laser:
      return {format, 1200, 150, 7, 24, 168};
  }
  return {};
}

bool Pixel(const Video& video, int x, int y) {
  return (video[PixelAddress(x, y)] & PixelMask(x)) != 0;
}

TEST(ReducedViewTest, AnySetPixelOfAFourPixelGroupSetsItsReducedPixel) {
  struct Case {
    std::vector<std::uint8_t> accumulator;
    std::vector<std::uint8_t> reduced;
  };
  const Case cases[] = {
      {{0x80, 0, 0, 0}, {0x80}},
      {{0x01, 0, 0, 0}, {0x40}},
      {{0, 0, 0, 0x10}, {0x02}},
      {{0, 0, 0, 0x08}, {0x01}},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0x20, 0}, {0xFF, 0x80}},  // a half-filled last byte
      {{0, 0, 0, 0, 0, 0x01}, {0x00, 0x10}},
  };
  for (const Case& c : cases) {
    // The 0xEE filling shows that ReduceRow overwrites whole bytes. Four accumulator bytes make
    // one reduced byte; where just two are left, the low half must come out as 0.
    std::vector<std::uint8_t> reduced(c.reduced.size(), 0xEE);
    ReduceRow(c.accumulator, reduced);
    EXPECT_EQ(reduced, c.reduced);
  }
}

TEST(ReducedViewTest, ThePanelsCornersLandOnTheViewsCorners) {
  struct Case {
    formats::PanelFormat format;
    int left, right;  // of the view on the screen
  };
  const Case cases[] = {{formats::PanelFormat::Columns80, 200, 439},
                        {formats::PanelFormat::Columns132, 120, 519},
                        {formats::PanelFormat::Laser, 168, 467}};
  for (const Case& c : cases) {
    const PanelFormatSettings format = FormatOf(c.format);
    EXPECT_EQ(ReducedViewFrame(format), (ClipWindow{static_cast<std::int16_t>(c.left),
                                                    static_cast<std::int16_t>(c.right), 0, 191}));
    formats::PanelMemory memory;
    const formats::PanelBlocks panel = memory.Blocks();
    panel.Row(0)[0] = 0x10;                            // pixel (3, 0)
    panel.Row(767)[format.row_bytes - 1] = 0x01;       // the last pixel of the width
    panel.Row(402)[(format.width_px / 2) / 8] = 0x08;  // (width / 2 + 4, 402)
    Video video{};
    // Starting from all ones proves that the view is cleared as well as drawn, since exactly 3
    // pixels may be set in it afterwards.
    video.fill(0xFF);
    DrawReducedPicture(panel, format, video);
    int ink = 0;
    for (int y = 0; y < 192; ++y)
      for (int x = c.left; x <= c.right; ++x) ink += Pixel(video, x, y);
    EXPECT_EQ(ink, 3);
    EXPECT_TRUE(Pixel(video, c.left, 0));
    EXPECT_TRUE(Pixel(video, c.right, 191));
    // Panel column width / 2 + 4 divided by 4 is width / 8 + 1, and row 402 belongs to the group
    // 400..403, which is screen row 100.
    EXPECT_TRUE(Pixel(video, c.left + format.width_px / 8 + 1, 100));
    EXPECT_EQ(video[PixelAddress(0, 192)], 0xFF) << "the status line is left alone";
  }
}

TEST(ReducedViewTest, BandsOfDotsBesideTheView) {
  struct Case {
    formats::PanelFormat format;
    int left_band;  // byte column of the left band's first byte
    std::vector<std::uint8_t> right_band;
    int right_band_column;
  };
  // A band is 24 pixels wide. The laser view ends at pixel 467, in the middle of byte 58, so its
  // right band begins in the low half of that byte and spreads over four bytes.
  const Case cases[] = {
      {formats::PanelFormat::Columns80, 22, {0xAA, 0xAA, 0xAA, 0x00}, 55},
      {formats::PanelFormat::Columns132, 12, {0xAA, 0xAA, 0xAA, 0x00}, 65},
      {formats::PanelFormat::Laser, 18, {0x0A, 0xAA, 0xAA, 0xA0, 0x00}, 58},
  };
  for (const Case& c : cases) {
    formats::PanelMemory memory;
    Video video{};
    DrawReducedPicture(memory.Blocks(), FormatOf(c.format), video);
    for (int y : {0, 1, 191}) {
      const std::uint8_t* row = video.data() + PixelAddress(0, y);
      EXPECT_EQ(row[c.left_band - 1], 0x00);
      for (int k = 0; k < 3; ++k) EXPECT_EQ(row[c.left_band + k], 0x55);
      EXPECT_EQ(row[c.left_band + 3], 0x00);
      for (std::size_t k = 0; k < c.right_band.size(); ++k)
        EXPECT_EQ(row[c.right_band_column + k], c.right_band[k]) << k;
    }
  }
}

TEST(ReducedViewTest, TheLaserViewsLastPixelsShareTheBandsByte) {
  const PanelFormatSettings format = FormatOf(formats::PanelFormat::Laser);
  formats::PanelMemory memory;
  memory.Blocks().Row(0)[148] = 0x80;  // panel pixel 1184: reduced pixel 296, in byte 58
  // Row 3 is still in the first group of four, so this pixel also lands on screen row 0, at x =
  // 168 + 299 = 467, mask 0x10.
  memory.Blocks().Row(3)[149] = 0x01;  // panel pixel 1199: reduced pixel 299
  Video video{};
  DrawReducedPicture(memory.Blocks(), format, video);
  EXPECT_EQ(video[PixelAddress(0, 0) + 58], 0x80 | 0x10 | 0x0A);
}

}  // namespace
}  // namespace editor::surface
