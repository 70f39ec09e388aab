// Resampling grey and one-bit pictures, and the sizes that fit a picture into a panel.

#include "tools/pictures/resample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "tools/pictures/fit.h"

namespace {

using tools::pictures::FittedSize;
using tools::pictures::GreyPicture;
using tools::pictures::PictureSize;
using tools::pictures::Resampled;
using tools::pictures::ShapedSize;

double MeanLevel(const GreyPicture& picture) {
  return std::accumulate(picture.levels.begin(), picture.levels.end(), 0.0) /
         static_cast<double>(picture.levels.size());
}

// Columns of black and white, one pixel each: the finest detail there is.
GreyPicture Stripes(int width, int height) {
  GreyPicture stripes = GreyPicture::Blank(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; x += 2) stripes.At(x, y) = 0;
  }
  return stripes;
}

// Shrinking averages the area: fine stripes become an even mid grey, not stripes of their own.
TEST(ResampleTest, ShrinkingAveragesTheAreaEachPixelCovers) {
  const GreyPicture stripes = Stripes(300, 90);
  for (const PictureSize size : {PictureSize{150, 45}, PictureSize{100, 30}, PictureSize{77, 41}}) {
    const GreyPicture small = Resampled(stripes, size.width, size.height);
    ASSERT_EQ(small.width, size.width);
    ASSERT_EQ(small.height, size.height);
    for (int x = 0; x < small.width; ++x) {
      // A whole pair of stripes averages to 127.5; an odd cover strays by the uneven part.
      const double covered = 300.0 / size.width;
      const double worst = 255.0 / (2 * covered) + 1;
      EXPECT_NEAR(small.At(x, size.height / 2), 127.5, worst) << size.width << " at " << x;
    }
    EXPECT_NEAR(MeanLevel(small), MeanLevel(stripes), 2) << size.width;
  }
}

// A tall picture is shrunk down before across: the result is the same averaging.
TEST(ResampleTest, TallPicturesShrinkTheSameWay) {
  GreyPicture rows = GreyPicture::Blank(40, 900);
  for (int y = 0; y < rows.height; y += 2) {
    for (int x = 0; x < rows.width; ++x) rows.At(x, y) = 0;
  }
  const GreyPicture small = Resampled(rows, 20, 150);
  for (int y = 0; y < small.height; ++y) EXPECT_NEAR(small.At(7, y), 127.5, 0.5) << y;
}

TEST(ResampleTest, ABlockKeepsItsAreaAndPlaceWhenShrunk) {
  GreyPicture picture = GreyPicture::Blank(120, 60);
  for (int y = 30; y < 60; ++y) {
    for (int x = 0; x < 40; ++x) picture.At(x, y) = 0;
  }
  const GreyPicture small = Resampled(picture, 30, 15);
  EXPECT_EQ(small.At(0, 14), 0);
  EXPECT_EQ(small.At(9, 8), 0);
  EXPECT_EQ(small.At(10, 8), 255);
  EXPECT_EQ(small.At(5, 6), 255);
  EXPECT_NEAR(MeanLevel(small), MeanLevel(picture), 0.5);
}

TEST(ResampleTest, EnlargingInterpolatesBetweenCentresAndHoldsTheEdges) {
  GreyPicture two = GreyPicture::Blank(2, 1);
  two.At(0, 0) = 0;
  two.At(1, 0) = 200;
  const GreyPicture wide = Resampled(two, 8, 3);
  // Left of the first centre and right of the last the level is held.
  EXPECT_EQ(wide.At(0, 0), 0);
  EXPECT_EQ(wide.At(1, 1), 0);
  EXPECT_EQ(wide.At(6, 2), 200);
  EXPECT_EQ(wide.At(7, 0), 200);
  for (int x = 1; x < 7; ++x) EXPECT_LE(wide.At(x, 0), wide.At(x + 1, 0)) << x;
  EXPECT_NEAR(wide.At(3, 0) + wide.At(4, 0), 200, 1);  // symmetric about the middle
}

TEST(ResampleTest, TheSameSizeAndAOnePixelPictureComeBackUnchanged) {
  const GreyPicture stripes = Stripes(13, 7);
  EXPECT_EQ(Resampled(stripes, 13, 7).levels, stripes.levels);
  const GreyPicture dot = GreyPicture::Blank(1, 1, 77);
  const GreyPicture big = Resampled(dot, 5, 4);
  for (const std::uint8_t level : big.levels) EXPECT_EQ(level, 77);
}

// Row 2's centre falls on the edge between the old rows, and takes the lower one.
TEST(ResampleTest, BlocksTakeThePixelUnderTheirCentre) {
  platform::MonoBitmap picture = platform::MonoBitmap::Blank(3, 2);
  picture.Set(1, 0, true);
  picture.Set(2, 1, true);
  const platform::MonoBitmap big = tools::pictures::ResampledBlocks(picture, 6, 5);
  const char* const expected[] = {"..##..", "..##..", "....##", "....##", "....##"};
  for (int y = 0; y < 5; ++y) {
    std::string row;
    for (int x = 0; x < 6; ++x) row += big.Get(x, y) ? '#' : '.';
    EXPECT_EQ(row, expected[y]) << "row " << y;
  }
}

// The fitted size shows the picture in its shape: its width over its height, in pixels of the
// given aspect, is the picture's, and one side meets the bounds.
TEST(FitTest, FittedSizesKeepTheShapeAndMeetABound) {
  struct Case {
    PictureSize picture;
    double aspect;
    PictureSize bounds;
  } const cases[] = {
      {{100, 100}, 1, {1600, 768}},       {{100, 100}, 5.0 / 12, {1600, 768}},
      {{100, 100}, 0.6, {960, 768}},      {{4000, 1000}, 1, {1600, 768}},
      {{300, 400}, 5.0 / 12, {640, 192}}, {{1, 1000}, 1, {1600, 768}},
      {{3000, 2}, 0.6, {1200, 768}},
  };
  for (const Case& c : cases) {
    const PictureSize size = FittedSize(c.picture, c.aspect, c.bounds);
    EXPECT_LE(size.width, c.bounds.width);
    EXPECT_LE(size.height, c.bounds.height);
    EXPECT_GE(size.width, 1);
    EXPECT_GE(size.height, 1);
    EXPECT_TRUE(size.width == c.bounds.width || size.height == c.bounds.height)
        << size.width << " x " << size.height;
    const double shape = size.width * c.aspect / size.height;
    const double wanted = static_cast<double>(c.picture.width) / c.picture.height;
    // Within the rounding of either side by half a pixel.
    const double slack = shape * (0.5 / size.width + 0.5 / size.height) + 1e-9;
    if (size.width > 1 && size.height > 1) {
      EXPECT_NEAR(shape, wanted, slack) << c.picture.width << " x " << c.picture.height;
    }
  }
}

TEST(FitTest, AShapedSizeKeepsTheRowsAndWidensForNarrowPixels) {
  EXPECT_EQ(ShapedSize({100, 50}, 5.0 / 12), (PictureSize{240, 50}));
  EXPECT_EQ(ShapedSize({100, 50}, 1), (PictureSize{100, 50}));
  EXPECT_EQ(ShapedSize({3, 9}, 0.6), (PictureSize{5, 9}));
}

}  // namespace
