#include "formats/panel_picture.h"

#include <gtest/gtest.h>

namespace formats {
namespace {

TEST(PanelPictureTest, PanelPixelsLandWhereTheMemoryLayoutPutsThem) {
  PanelMemory panel;
  const PanelBlocks blocks = panel.Blocks();
  blocks.BlockAt(0)[PanelHalfBlockBytes] = 0x80;  // pixel (0, 1): odd half of block 0
  blocks.BlockAt(1)[3 * 200 + 2] = 0x01;          // pixel (23, 198): row pair 3 of block 1
  blocks.BlockAt(3)[PanelHalfBlockBytes + 95 * 200 + 199] = 0x01;  // pixel (1599, 767)

  const platform::MonoBitmap wide = PanelToBitmap(panel.Blocks(), 1600);
  ASSERT_EQ(wide.width, 1600);
  ASSERT_EQ(wide.height, 768);
  int ink = 0;
  for (int y = 0; y < wide.height; ++y) {
    for (int x = 0; x < wide.width; ++x) {
      ink += wide.Get(x, y);
    }
  }
  EXPECT_EQ(ink, 3);
  EXPECT_TRUE(wide.Get(0, 1));
  EXPECT_TRUE(wide.Get(23, 198));
  EXPECT_TRUE(wide.Get(1599, 767));

  const platform::MonoBitmap narrow = PanelToBitmap(panel.Blocks(), 960);
  EXPECT_EQ(narrow.width, 960);
  EXPECT_TRUE(narrow.Get(0, 1));
}

TEST(PanelPictureTest, APictureGoesToTheTopLeftCutToTheWidthAndTheRestIsCleared) {
  PanelMemory panel;
  panel.Blocks().Row(700)[50] = 0xFF;  // cleared by the copy
  platform::MonoBitmap picture = platform::MonoBitmap::Blank(1203, 800);
  picture.Set(0, 0, true);
  picture.Set(1199, 5, true);
  picture.Set(1200, 5, true);  // past 1200 pixels: cut
  picture.Set(7, 767, true);
  picture.Set(7, 768, true);  // past 768 rows: cut

  BitmapToPanel(picture, 1200, panel.Blocks());
  const PanelBlocks blocks = panel.Blocks();
  EXPECT_EQ(blocks.Row(0)[0], 0x80);
  EXPECT_EQ(blocks.Row(5)[149], 0x01);
  EXPECT_EQ(blocks.Row(5)[150], 0x00);
  EXPECT_EQ(blocks.Row(767)[0], 0x01);
  EXPECT_EQ(blocks.Row(700)[50], 0x00);

  // A narrow picture leaves the rest of each row blank, whatever its padding bits hold.
  platform::MonoBitmap narrow = platform::MonoBitmap::Blank(3, 1);
  narrow.bits[0] = 0xFF;
  BitmapToPanel(narrow, 960, panel.Blocks());
  EXPECT_EQ(blocks.Row(0)[0], 0xE0);
  EXPECT_EQ(blocks.Row(5)[149], 0x00);
}

}  // namespace
}  // namespace formats
