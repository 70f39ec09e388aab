// Grey into ink: the plain threshold, the three dithers and Otsu's threshold.

#include "tools/pictures/dither.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "tools/pictures/threshold.h"

namespace {

using tools::pictures::Dither;
using tools::pictures::Dithered;
using tools::pictures::GreyPicture;
using tools::pictures::OtsuThreshold;

// The share of ink in the band of columns [x0, x0 + width).
double InkShare(const platform::MonoBitmap& picture, int x0, int width) {
  int ink = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = x0; x < x0 + width; ++x) ink += picture.Get(x, y);
  }
  return static_cast<double>(ink) / (width * picture.height);
}

constexpr int Bands = 16;
constexpr int BandPx = 48;

// A ramp of 16 flat bands of grey, from near black to near white, left to right.
GreyPicture GreyRamp() {
  GreyPicture ramp = GreyPicture::Blank(Bands * BandPx, 96);
  for (int y = 0; y < ramp.height; ++y) {
    for (int x = 0; x < ramp.width; ++x)
      ramp.At(x, y) = static_cast<std::uint8_t>(8 + 16 * (x / BandPx));
  }
  return ramp;
}

struct DitherCase {
  Dither dither;
  double tolerance;  // how far a band's ink may stray from its grey
};

class DitherDensityTest : public ::testing::TestWithParam<DitherCase> {};

// A band of grey g inks about 1 - g/255 of its pixels; darker bands never ink less.
TEST_P(DitherDensityTest, InkFollowsTheGreyBandByBand) {
  const GreyPicture ramp = GreyRamp();
  const platform::MonoBitmap ink = Dithered(ramp, GetParam().dither, 128);
  double previous = 1;
  for (int band = 0; band < Bands; ++band) {
    const double grey = ramp.At(band * BandPx, 0) / 255.0;
    // The outer columns of a band take error from its neighbours: measure the inside.
    const double share = InkShare(ink, band * BandPx + 8, BandPx - 16);
    EXPECT_NEAR(share, 1 - grey, GetParam().tolerance) << "band " << band;
    EXPECT_LE(share, previous + 1e-9) << "band " << band;
    previous = share;
  }
}

INSTANTIATE_TEST_SUITE_P(Dithers, DitherDensityTest,
                         ::testing::Values(DitherCase{Dither::FloydSteinberg, 0.02},
                                           DitherCase{Dither::Bayer, 1.0 / 64 + 0.01},
                                           // Atkinson drops a quarter of the error: the
                                           // bands near black and white go solid.
                                           DitherCase{Dither::Atkinson, 0.1}),
                         [](const auto& test) {
                           switch (test.param.dither) {
                             case Dither::FloydSteinberg:
                               return "FloydSteinberg";
                             case Dither::Bayer:
                               return "Bayer";
                             default:
                               return "Atkinson";
                           }
                         });

TEST(DitherTest, BayerRepeatsEveryEightPixelsAndSpreadsAFlatGreyEvenly) {
  const GreyPicture grey = GreyPicture::Blank(32, 32, 128);
  const platform::MonoBitmap ink = Dithered(grey, Dither::Bayer, 128);
  int in_tile = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      EXPECT_EQ(ink.Get(x, y), ink.Get(x % 8, y % 8)) << x << "," << y;
      if (x < 8 && y < 8) in_tile += ink.Get(x, y);
    }
  }
  EXPECT_EQ(in_tile, 32);
  // No two ink pixels of a half grey touch side by side: a checkerboard-like pattern.
  for (int x = 0; x < 7; ++x) EXPECT_NE(ink.Get(x, 0), ink.Get(x + 1, 0)) << x;
}

// With no dither, the threshold alone decides; the dithers keep black black and white white.
TEST(DitherTest, TheThresholdPartsLevelsAndTheExtremesStaySolid) {
  struct Case {
    int level;
    int threshold;
    bool ink;
  } const cases[] = {
      {127, 128, true}, {128, 128, false}, {0, 0, false},    {0, 1, true},
      {255, 256, true}, {255, 255, false}, {199, 200, true}, {200, 200, false},
  };
  for (const Case& c : cases) {
    const GreyPicture grey = GreyPicture::Blank(3, 2, static_cast<std::uint8_t>(c.level));
    const platform::MonoBitmap ink = Dithered(grey, Dither::None, c.threshold);
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x)
        EXPECT_EQ(ink.Get(x, y), c.ink) << c.level << " < " << c.threshold;
    }
  }
  for (const Dither dither : {Dither::FloydSteinberg, Dither::Atkinson, Dither::Bayer}) {
    const platform::MonoBitmap black = Dithered(GreyPicture::Blank(20, 20, 0), dither, 128);
    const platform::MonoBitmap white = Dithered(GreyPicture::Blank(20, 20, 255), dither, 128);
    EXPECT_EQ(InkShare(black, 0, 20), 1.0);
    EXPECT_EQ(InkShare(white, 0, 20), 0.0);
  }
}

TEST(DitherTest, NamesAreTheOptionsValues) {
  EXPECT_EQ(tools::pictures::DitherNamed("floyd-steinberg"), Dither::FloydSteinberg);
  EXPECT_EQ(tools::pictures::DitherNamed("atkinson"), Dither::Atkinson);
  EXPECT_EQ(tools::pictures::DitherNamed("bayer"), Dither::Bayer);
  EXPECT_EQ(tools::pictures::DitherNamed("none"), Dither::None);
  EXPECT_FALSE(tools::pictures::DitherNamed("Bayer"));
  EXPECT_FALSE(tools::pictures::DitherNamed(""));
}

// A picture of two levels: any threshold between them parts it; Otsu's lies between.
TEST(OtsuThresholdTest, PartsATwoLevelPictureBetweenItsLevels) {
  struct Case {
    int dark;
    int light;
    int dark_share_percent;
  } const cases[] = {{40, 190, 50}, {150, 230, 20}, {0, 255, 90}, {100, 101, 50}, {10, 60, 3}};
  for (const Case& c : cases) {
    GreyPicture picture = GreyPicture::Blank(100, 10, static_cast<std::uint8_t>(c.light));
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < c.dark_share_percent; ++x)
        picture.At(x, y) = static_cast<std::uint8_t>(c.dark);
    }
    const int threshold = OtsuThreshold(picture);
    EXPECT_GT(threshold, c.dark) << c.dark << "/" << c.light;
    EXPECT_LE(threshold, c.light) << c.dark << "/" << c.light;
    // The middle of the levels that part it equally well, not one end of them.
    EXPECT_NEAR(threshold, (c.dark + c.light + 1) / 2.0, 1) << c.dark << "/" << c.light;
  }
}

TEST(OtsuThresholdTest, FindsTheGapBetweenTwoNoisyLevels) {
  std::mt19937 random(22);
  std::normal_distribution<double> dark(60, 8), light(200, 8);
  GreyPicture picture = GreyPicture::Blank(200, 50);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const double level = x < 70 ? dark(random) : light(random);
      picture.At(x, y) = static_cast<std::uint8_t>(std::clamp(std::lround(level), 0L, 255L));
    }
  }
  const int threshold = OtsuThreshold(picture);
  EXPECT_GT(threshold, 95);
  EXPECT_LT(threshold, 165);
}

TEST(OtsuThresholdTest, APictureOfOneLevelKeepsHalfGrey) {
  EXPECT_EQ(OtsuThreshold(GreyPicture::Blank(10, 10, 30)), 128);
}

}  // namespace
