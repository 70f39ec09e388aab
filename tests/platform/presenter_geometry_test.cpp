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

TEST(PresenterGeometry, TheAspectPictureIsFourByThreeAtWholeScalesAcross) {
  const GeometryCase cases[] = {
      {1280, 960, {0, 0, 1280, 960}},      // 2 across fills the window
      {1280, 1000, {0, 20, 1280, 960}},    // taller than 4:3: bars above and below
      {1920, 1080, {320, 60, 1280, 960}},  // 3 across would need 1440 rows
      {2560, 1440, {320, 0, 1920, 1440}},  // 3 across, exactly the height
      {3840, 2160, {640, 120, 2560, 1920}},
      {1280, 800, {320, 160, 640, 480}},  // 2 across does not fit down: 1 across
      {640, 480, {0, 0, 640, 480}},       // the smallest sharp picture
      {639, 480, {0, 0, 639, 479}},       // too narrow: 4:3 by the width
      {640, 479, {1, 0, 638, 479}},       // too short: 4:3 by the height
      {1, 1, {0, 0, 1, 0}},
      {0, 768, {0, 0, 0, 0}},
      {-5, 100, {0, 0, 0, 0}},
  };
  for (const GeometryCase& c : cases) {
    EXPECT_EQ(PictureRect(c.width, c.height, ScaleMode::Aspect), c.expected)
        << c.width << " x " << c.height;
  }
}

TEST(PresenterGeometry, RowsOfTwoHeightsFillTheAspectPicture) {
  // At 1280 x 960 a screen row is 4.8 window rows: one in five is 4 high, the others 5.
  const PresenterRect picture{0, 0, 1280, 960};
  int fours = 0;
  for (int row = 0; row < 200; ++row) {
    const int height = ScreenRowTop(picture, row + 1) - ScreenRowTop(picture, row);
    ASSERT_TRUE(height == 4 || height == 5) << row;
    fours += height == 4;
  }
  EXPECT_EQ(fours, 40);
  EXPECT_EQ(ScreenRowTop(picture, 0), 0);
  EXPECT_EQ(ScreenRowTop(picture, 200), 960);
  for (int five = 0; five < 40; ++five) {
    int fours_here = 0;
    for (int row = five * 5; row < five * 5 + 5; ++row) {
      fours_here += ScreenRowTop(picture, row + 1) - ScreenRowTop(picture, row) == 4;
    }
    EXPECT_EQ(fours_here, 1) << "rows " << five * 5 << " to " << five * 5 + 4;
  }
}

TEST(PresenterGeometry, EveryWindowRowShowsTheScreenRowThatCoversIt) {
  const PresenterRect pictures[] = {
      {0, 0, 1280, 960}, {320, 60, 1280, 960}, {0, 80, 1280, 800}, {5, 3, 533, 399}};
  for (const PresenterRect& picture : pictures) {
    for (int row = 0; row < 200; ++row) {
      for (int y = ScreenRowTop(picture, row); y < ScreenRowTop(picture, row + 1); ++y) {
        ASSERT_EQ(ScreenRowAt(picture, y), row) << picture.height << " high, window row " << y;
      }
    }
    EXPECT_EQ(ScreenRowAt(picture, picture.y - 10), 0) << "above the picture";
    EXPECT_EQ(ScreenRowAt(picture, picture.y + picture.height + 10), 199) << "below it";
  }
}

TEST(PresenterGeometry, IntegerScalingPlacesThePictureForEachWindowSize) {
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
    EXPECT_EQ(PictureRect(c.width, c.height, ScaleMode::Integer), c.expected)
        << c.width << " x " << c.height;
  }
}

TEST(PresenterGeometry, TheIntegerPictureAlwaysFitsAndIsCentred) {
  for (int width = 100; width <= 4000; width += 37) {
    for (int height = 100; height <= 2500; height += 41) {
      const PresenterRect r = PictureRect(width, height, ScaleMode::Integer);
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

TEST(PresenterGeometry, TheAspectPictureAlwaysFitsIsCentredAndSharpAcross) {
  for (int width = 100; width <= 4000; width += 37) {
    for (int height = 100; height <= 2500; height += 41) {
      const PresenterRect r = PictureRect(width, height, ScaleMode::Aspect);
      ASSERT_GE(r.x, 0);
      ASSERT_GE(r.y, 0);
      ASSERT_LE(r.x + r.width, width);
      ASSERT_LE(r.y + r.height, height);
      ASSERT_LE(std::abs(2 * r.x + r.width - width), 1);
      ASSERT_LE(std::abs(2 * r.y + r.height - height), 1);
      ASSERT_LE(std::abs(4 * r.height - 3 * r.width), 4) << width << " x " << height;
      if (r.width >= 640) {
        ASSERT_EQ(r.width % 640, 0) << width << " x " << height;
      }
    }
  }
}

TEST(PresenterGeometry, DefaultWindowIsTheLargestPictureTheDesktopHolds) {
  EXPECT_EQ(DefaultWindowSize(1920, 1000, ScaleMode::Aspect), (WindowSize{1280, 960}));
  EXPECT_EQ(DefaultWindowSize(3840, 2100, ScaleMode::Aspect), (WindowSize{2560, 1920}));
  EXPECT_EQ(DefaultWindowSize(1366, 704, ScaleMode::Aspect), (WindowSize{640, 480}));
  EXPECT_EQ(DefaultWindowSize(600, 400, ScaleMode::Aspect), (WindowSize{533, 400}));
  EXPECT_EQ(DefaultWindowSize(1920, 1016, ScaleMode::Integer), (WindowSize{1280, 1000}));
  EXPECT_EQ(DefaultWindowSize(1280, 960, ScaleMode::Integer), (WindowSize{1280, 800}));
}

TEST(PresenterGeometry, OnlyIntegerChoosesWholeNumberScaling) {
  EXPECT_EQ(ScaleModeFromSetting("integer"), ScaleMode::Integer);
  EXPECT_EQ(ScaleModeFromSetting(""), ScaleMode::Aspect);
  EXPECT_EQ(ScaleModeFromSetting("aspect"), ScaleMode::Aspect);
  EXPECT_EQ(ScaleModeFromSetting("INTEGER"), ScaleMode::Aspect);
}

}  // namespace
}  // namespace platform
