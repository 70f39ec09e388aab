#include "curvegen/curve_math.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

namespace curvegen {
namespace {

TEST(RoundHalfAwayFromZeroTest, RoundsHalvesAwayFromZero) {
  struct Case {
    float value;
    double rounded;
  };
  const Case cases[] = {
      {2.5f, 3},         {-2.5f, -3},     {3.5f, 4},        {0.5f, 1},
      {-0.5f, -1},       {2.4999998f, 2}, {0.49999997f, 0}, {-0.49999997f, 0},
      {31950.5f, 31951}, {-7.75f, -8},    {12.0f, 12},      {-0.0f, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundHalfAwayFromZero(c.value), c.rounded) << c.value;
}

TEST(HermiteBasisTest, EndsAreExactAndWeightsSumToOne) {
  std::array<HermiteSample, 12> basis;
  TabulateHermiteBasis(basis);
  EXPECT_EQ(basis[0].h0, 1.0f);
  EXPECT_EQ(basis[0].h1 + basis[0].h2 + basis[0].h3, 0.0f);
  EXPECT_EQ(basis[11].h1, 1.0f);
  EXPECT_EQ(basis[11].h0 + basis[11].h2 + basis[11].h3, 0.0f);
  for (std::size_t i = 0; i < basis.size(); ++i) {
    const double t = i / 11.0;
    EXPECT_NEAR(basis[i].h0 + basis[i].h1, 1.0, 1e-6) << i;
    EXPECT_NEAR(basis[i].h2, t * (1 - t) * (1 - t), 1e-7) << i;
    EXPECT_NEAR(basis[i].h3, -t * t * (1 - t), 1e-7) << i;
  }
  // The two samples of a straight piece are its ends.
  std::array<HermiteSample, 2> straight;
  TabulateHermiteBasis(straight);
  EXPECT_EQ(straight[0].h0, 1.0f);
  EXPECT_EQ(straight[1].h1, 1.0f);
}

Tangent TangentOf(std::array<std::int16_t, 5> x, std::array<std::int16_t, 5> y) {
  return AkimaTangent(std::span<const std::int16_t, 5>(x), std::span<const std::int16_t, 5>(y));
}

TEST(AkimaTangentTest, WeighsEachSideByTheTurnOnTheOther) {
  // The turn after the point is sharp, the one before it none: the tangent takes the incoming
  // direction (1, 0) alone.
  Tangent t = TangentOf({0, 10, 20, 30, 30}, {0, 0, 0, 0, 10});
  EXPECT_EQ(t.x, 1.0f);
  EXPECT_EQ(t.y, 0.0f);
  // A symmetric corner gives the bisector of the two sides.
  t = TangentOf({-20, -10, 0, 0, 0}, {0, 0, 0, 10, 20});
  EXPECT_FLOAT_EQ(t.x, static_cast<float>(std::sqrt(0.5)));
  EXPECT_FLOAT_EQ(t.y, static_cast<float>(std::sqrt(0.5)));
}

TEST(AkimaTangentTest, CollinearAndRepeatedPointsKeepTheLine) {
  struct Case {
    std::array<std::int16_t, 5> x;
    Tangent expected;
  };
  const Case cases[] = {
      {{0, 10, 30, 60, 100}, {1, 0}},   // collinear, uneven steps: weights are the lengths
      {{0, 10, 10, 20, 30}, {1, 0}},    // the point repeats the one before
      {{0, 10, 20, 20, 30}, {1, 0}},    // the point repeats the one after
      {{30, 20, 20, 20, 10}, {0, 0}},   // the point and both neighbours equal
      {{50, 40, 30, 30, 10}, {-1, 0}},  // backwards along the line
  };
  for (const Case& c : cases) {
    Tangent t = TangentOf(c.x, {7, 7, 7, 7, 7});
    EXPECT_EQ(t.x, c.expected.x) << c.x[2];
    EXPECT_EQ(t.y, c.expected.y) << c.x[2];
  }
}

TEST(AkimaTangentTest, IsAUnitVector) {
  Tangent t = TangentOf({100, 350, 900, 1000, 2400}, {0, 700, 300, 1800, 1200});
  EXPECT_NEAR(std::hypot(t.x, t.y), 1.0, 1e-6);
}

TEST(HermiteCoordinateTest, EndSamplesGiveTheEndsExactly) {
  std::array<HermiteSample, 12> basis;
  TabulateHermiteBasis(basis);
  EXPECT_EQ(HermiteCoordinate(-123, 31950, 5000.5f, 0.3f, -0.9f, basis[0]), -123.0f);
  EXPECT_EQ(HermiteCoordinate(-123, 31950, 5000.5f, 0.3f, -0.9f, basis[11]), 31950.0f);
}

TEST(ChordLengthTest, IsTheEuclideanDistance) {
  EXPECT_EQ(ChordLength(0, 0, 3000, 4000), 5000.0f);
  EXPECT_EQ(ChordLength(-32768, 0, 32767, 0), 65535.0f);
  EXPECT_EQ(ChordLength(5, 5, 5, 5), 0.0f);
}

}  // namespace
}  // namespace curvegen
