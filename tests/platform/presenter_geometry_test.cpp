#include "platform/presenter_geometry.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform {
namespace {

struct GeometryCase {
  int width;
  int height;
  PresenterRect expected;
};

TEST(PresenterGeometry, PlacesThePictureForEachWindowSize) {
  const GeometryCase cases[] = {
      {1280, 1000, {0, 0, 1280, 1000}},     // 2 x 5 fills the default window
      {1280, 960, {0, 80, 1280, 800}},      // 2 x 5 is too tall: 2 x 4 is closest that fits
      {1920, 1080, {320, 40, 1280, 1000}},  // 3 x 5 would fit but is badly squashed
      {2560, 1440, {320, 20, 1920, 1400}},  // 3 x 7
      {3840, 2160, {640, 80, 2560, 2000}},  // 4 x 10 beats the closer but smaller 3 x 7
      {3200, 2400, {0, 0, 3200, 2400}},     // 5 x 12 is the exact aspect
      {640, 400, {0, 0, 640, 400}},         // the smallest sharp picture
      {800, 600, {80, 100, 640, 400}},      // 1 x 3 is farther from 2.4 than 1 x 2
      {1920, 500, {640, 50, 640, 400}},     // a wide strip gets no wider pixels
      {700, 2000, {30, 800, 640, 400}},     // a tall strip gets no taller pixels
      {639, 400, {53, 0, 533, 400}},        // too narrow for 1 x 2: 4:3 by the height
      {640, 399, {54, 0, 532, 399}},        // too short for 1 x 2
      {320, 900, {0, 330, 320, 240}},       // 4:3 by the width
      {1, 1, {0, 0, 1, 0}},
      {0, 768, {0, 0, 0, 0}},
      {-5, 100, {0, 0, 0, 0}},
  };
  for (const GeometryCase& c : cases) {
    EXPECT_EQ(PictureRect(c.width, c.height), c.expected) << c.width << " x " << c.height;
  }
}

TEST(PresenterGeometry, ThePictureAlwaysFitsAndIsCentred) {
  for (int width = 100; width <= 4000; width += 37) {
    for (int height = 100; height <= 2500; height += 41) {
      const PresenterRect r = PictureRect(width, height);
      ASSERT_GE(r.x, 0);
      ASSERT_GE(r.y, 0);
      ASSERT_LE(r.x + r.width, width);
      ASSERT_LE(r.y + r.height, height);
      ASSERT_LE(std::abs(2 * r.x + r.width - width), 1);
      ASSERT_LE(std::abs(2 * r.y + r.height - height), 1);
      if (r.width >= 640 && r.height >= 400) {
        // Sharp: every screen pixel becomes the same whole number of window pixels.
        ASSERT_EQ(r.width % 640, 0) << width << " x " << height;
        ASSERT_EQ(r.height % 200, 0) << width << " x " << height;
      }
    }
  }
}

TEST(PresenterGeometry, DefaultWindowFitsTheDesktop) {
  EXPECT_EQ(DefaultWindowSize(1920, 1016), (WindowSize{1280, 1000}));
  EXPECT_EQ(DefaultWindowSize(3840, 2100), (WindowSize{1280, 1000}));
  EXPECT_EQ(DefaultWindowSize(1366, 704), (WindowSize{640, 400}));
  EXPECT_EQ(DefaultWindowSize(1280, 960), (WindowSize{1280, 800}));
  EXPECT_EQ(DefaultWindowSize(600, 400), (WindowSize{533, 400}));
}

}  // namespace
}  // namespace platform
