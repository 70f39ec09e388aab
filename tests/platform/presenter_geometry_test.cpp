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

struct LayoutCase {
  int width;
  int height;
  PresenterLayout expected;
};

TEST(PresenterGeometry, TheAspectPictureIsFourByThreeRowsOrPrescaledWhereRowsLeaveTooMuch) {
  constexpr DrawMethod Rows = DrawMethod::Rows;
  constexpr DrawMethod Prescaled = DrawMethod::Prescaled;
  const LayoutCase cases[] = {
      {1280, 960, {{0, 0, 1280, 960}, Rows}},      // 2 across fills the window
      {1280, 1000, {{0, 20, 1280, 960}, Rows}},    // taller than 4:3: bars above and below
      {1920, 1080, {{320, 60, 1280, 960}, Rows}},  // 8/9 of the 1440 x 1080 that fits
      {2560, 1440, {{320, 0, 1920, 1440}, Rows}},  // 3 across, exactly the height
      {3840, 2160, {{640, 120, 2560, 1920}, Rows}},
      {640, 480, {{0, 0, 640, 480}, Rows}},    // the smallest sharp picture
      {731, 548, {{45, 34, 640, 480}, Rows}},  // 640 is just over 7/8 of the 730 that fit
      // 1 across would be 5/8 of the width: the largest 4:3 picture, 2 x 4 magnified.
      {1366, 768, {{171, 0, 1024, 768}, Prescaled, 2, 4}},
      {1600, 900, {{200, 0, 1200, 900}, Prescaled, 2, 5}},
      {1024, 768, {{0, 0, 1024, 768}, Prescaled, 2, 4}},
      {1280, 800, {{107, 0, 1066, 800}, Prescaled, 2, 4}},  // 2 x 4 is exactly 800 high
      {1920, 1200, {{160, 0, 1600, 1200}, Prescaled, 3, 6}},
      {732, 549, {{0, 0, 732, 549}, Prescaled, 2, 3}},  // and just under 7/8 of 732
      {639, 480, {{0, 0, 639, 479}, Rows}},             // too narrow: 4:3 by the width
      {640, 479, {{1, 0, 638, 479}, Rows}},             // too short: 4:3 by the height
      {1, 1, {{0, 0, 1, 0}, Rows}},
      {0, 768, {{0, 0, 0, 0}, Rows}},
      {-5, 100, {{0, 0, 0, 0}, Rows}},
  };
  for (const LayoutCase& c : cases) {
    const PresenterLayout layout = PictureLayout(c.width, c.height, ScaleMode::Aspect);
    EXPECT_EQ(layout, c.expected) << c.width << " x " << c.height << ": " << layout.picture.x
                                  << ", " << layout.picture.y << ", " << layout.picture.width
                                  << " x " << layout.picture.height << " by "
                                  << layout.prescale_across << " x " << layout.prescale_down;
    EXPECT_EQ(PictureRect(c.width, c.height, ScaleMode::Aspect), c.expected.picture);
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

TEST(PresenterGeometry, EveryWindowPixelShowsTheScreenPixelThatCoversIt) {
  const PresenterRect pictures[] = {{0, 0, 1280, 960}, {320, 60, 1280, 960}, {0, 80, 1280, 800},
                                    {5, 3, 533, 399},  {171, 0, 1024, 768},  {200, 0, 1200, 900}};
  for (const PresenterRect& picture : pictures) {
    for (int row = 0; row < 200; ++row) {
      for (int y = ScreenRowTop(picture, row); y < ScreenRowTop(picture, row + 1); ++y) {
        ASSERT_EQ(ScreenRowAt(picture, y), row) << picture.height << " high, window row " << y;
      }
    }
    EXPECT_EQ(ScreenRowAt(picture, picture.y - 10), 0) << "above the picture";
    EXPECT_EQ(ScreenRowAt(picture, picture.y + picture.height + 10), 199) << "below it";
    EXPECT_EQ(ScreenColumnAt(picture, picture.x - 10), 0) << "left of the picture";
    EXPECT_EQ(ScreenColumnAt(picture, picture.x + picture.width + 10), 639) << "right of it";
    // The pointer warped to a screen pixel reads back as that pixel, where every screen pixel
    // has a window pixel of its own.
    if (picture.width < 640) continue;
    for (int row = 0; row < 200; ++row) {
      for (int column = 0; column < 640; ++column) {
        const WindowPoint centre = ScreenPixelCentre(picture, column, row);
        ASSERT_EQ(ScreenColumnAt(picture, centre.x), column) << picture.width << " wide";
        ASSERT_EQ(ScreenRowAt(picture, centre.y), row) << picture.height << " high";
      }
    }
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
    EXPECT_EQ(PictureLayout(c.width, c.height, ScaleMode::Integer), PresenterLayout{c.expected})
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
      const PresenterLayout layout = PictureLayout(width, height, ScaleMode::Aspect);
      const PresenterRect& r = layout.picture;
      ASSERT_GE(r.x, 0);
      ASSERT_GE(r.y, 0);
      ASSERT_LE(r.x + r.width, width);
      ASSERT_LE(r.y + r.height, height);
      ASSERT_LE(std::abs(2 * r.x + r.width - width), 1);
      ASSERT_LE(std::abs(2 * r.y + r.height - height), 1);
      ASSERT_LE(std::abs(4 * r.height - 3 * r.width), 4) << width << " x " << height;
      if (layout.method == DrawMethod::Rows) {
        if (r.width >= 640) {
          ASSERT_EQ(r.width % 640, 0) << width << " x " << height;
        }
        continue;
      }
      // Magnified to at least the picture's size but less than one magnification step more,
      // so scaling down blends only neighbouring screen pixels.
      ASSERT_GE(640 * layout.prescale_across, r.width) << width << " x " << height;
      ASSERT_LT(640 * (layout.prescale_across - 1), r.width) << width << " x " << height;
      ASSERT_GE(200 * layout.prescale_down, r.height) << width << " x " << height;
      ASSERT_LT(200 * (layout.prescale_down - 1), r.height) << width << " x " << height;
    }
  }
}

TEST(PresenterGeometry, DefaultWindowIsTheLargestPictureTheDesktopHolds) {
  EXPECT_EQ(DefaultWindowSize(1920, 1000, ScaleMode::Aspect), (WindowSize{1280, 960}));
  EXPECT_EQ(DefaultWindowSize(3840, 2100, ScaleMode::Aspect), (WindowSize{2560, 1920}));
  // 1366 x 768 less room for the title bar: not 640 x 480 but the largest 4:3 that fits.
  EXPECT_EQ(DefaultWindowSize(1366, 704, ScaleMode::Aspect), (WindowSize{938, 704}));
  EXPECT_EQ(DefaultWindowSize(1366, 704, ScaleMode::Integer), (WindowSize{640, 400}));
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
