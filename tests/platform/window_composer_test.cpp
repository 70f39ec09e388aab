/*
 * Checks the window picture that WindowComposer builds from a 640 x 200 screen, for both ways of
 * drawing it: by rows, where each window pixel is a copy of one screen pixel, and prescaled, where
 * pixel edges are blended. Each test asks PictureLayout where the picture goes, composes a random
 * black and white screen and compares the window's pixels with the layout's geometry. The last
 * test composes only some changed screen rows over an old picture and expects the same pixels as
 * composing the whole new screen.
 */
#include "platform/window_composer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/screen_picture.h"

namespace platform {
namespace {

constexpr std::uint32_t White = 0xFFFFFF;

// A 640 x 200 screen of white specks on black, different for each seed.
std::vector<std::uint32_t> SpeckledScreen(unsigned seed) {
  // A fixed seed gives the same specks on every run, so a failure can be repeated.
  std::mt19937 random(seed);
  std::vector<std::uint32_t> screen(ScreenWidthPx * ScreenHeightPx);
  for (std::uint32_t& pixel : screen) pixel = random() % 3 == 0 ? White : 0;
  return screen;
}

std::uint32_t ScreenAt(const std::vector<std::uint32_t>& screen, int column, int row) {
  return screen[static_cast<std::size_t>(row) * ScreenWidthPx + static_cast<std::size_t>(column)];
}

std::uint32_t WindowAt(const WindowComposer& composer, int x, int y) {
  return composer
      .pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(composer.width_px()) +
                static_cast<std::size_t>(x)];
}

std::string Name(int width, int height, ScaleMode mode) {
  return std::to_string(width) + " x " + std::to_string(height) +
         (mode == ScaleMode::Integer ? " integer" : "");
}

// The right and bottom edges are outside: a picture at x 0 and 1280 wide ends with pixel 1279.
bool Inside(const PresenterRect& place, int x, int y) {
  return x >= place.x && x < place.x + place.width && y >= place.y && y < place.y + place.height;
}

struct WindowCase {
  int width;
  int height;
  ScaleMode mode;
};

// Windows drawn by rows (whole pixels across, two row heights; whole scales; too small for one
// pixel across) and magnified and scaled down.
constexpr WindowCase RowsWindows[] = {
    {1280, 960, ScaleMode::Aspect},  {1920, 1080, ScaleMode::Aspect},
    {731, 548, ScaleMode::Aspect},   {1280, 1000, ScaleMode::Integer},
    {1366, 768, ScaleMode::Integer}, {500, 400, ScaleMode::Aspect},
};
// 1366 x 768 is in both tables: with whole scales it is drawn by rows, otherwise it is prescaled.
constexpr WindowCase PrescaledWindows[] = {
    {1366, 768, ScaleMode::Aspect},
    {938, 704, ScaleMode::Aspect},
    {1600, 900, ScaleMode::Aspect},
};

TEST(WindowComposer, RowsShowEveryScreenPixelWhereTheGeometryPutsItWithGreyBars) {
  const std::vector<std::uint32_t> screen = SpeckledScreen(1);
  for (const WindowCase& c : RowsWindows) {
    const PresenterLayout layout = PictureLayout(c.width, c.height, c.mode);
    // Guards the table: a window drawn by the other method would not test what this test is for.
    ASSERT_EQ(layout.method, DrawMethod::Rows) << Name(c.width, c.height, c.mode);
    WindowComposer composer(c.width, c.height, layout);
    composer.ComposeAll(screen);
    const PresenterRect& place = layout.picture;
    int wrong = 0;
    for (int y = 0; y < c.height; ++y) {
      // The centre of a window pixel is half a pixel in, so everything is doubled to stay in whole
      // numbers. In a picture 1280 wide, the pixel at offset 3 gives 7 * 640 / 2560 = 1.75, which
      // is screen column 1.
      for (int x = 0; x < c.width; ++x) {
        // The screen pixel under the window pixel's centre.
        const int column = static_cast<int>((2L * (x - place.x) + 1) * 640 / (2L * place.width));
        // The screen is read only inside the picture; over the bars the column can be negative or
        // past 639.
        const std::uint32_t expected =
            Inside(place, x, y) ? ScreenAt(screen, column, ScreenRowAt(place, y)) : LetterboxColour;
        // Mismatches are counted, so a bad window gives one failure and not one for every pixel.
        wrong += WindowAt(composer, x, y) != expected;
      }
    }
    EXPECT_EQ(wrong, 0) << Name(c.width, c.height, c.mode);
  }
}

TEST(WindowComposer, PrescaledBlendsOnlyWherePixelsMeetAndKeepsEachPixelsMiddle) {
  // Blocks of 4 x 4 screen pixels, lit or not: the window pixels well inside a block are its
  // colour exactly, and every screen pixel's middle is nearer its own colour.
  std::vector<std::uint32_t> screen(ScreenWidthPx * ScreenHeightPx);
  std::mt19937 random(2);
  // Blocks of 4 divide 640 and 200 evenly, so they cover the whole screen. Single specks would
  // leave no area away from an edge, where blending must not happen.
  for (int block_y = 0; block_y < ScreenHeightPx / 4; ++block_y) {
    for (int block_x = 0; block_x < ScreenWidthPx / 4; ++block_x) {
      const std::uint32_t colour = random() % 2 ? White : 0;
      for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
          screen[static_cast<std::size_t>(block_y * 4 + y) * ScreenWidthPx +
                 static_cast<std::size_t>(block_x * 4 + x)] = colour;
        }
      }
    }
  }
  for (const WindowCase& c : PrescaledWindows) {
    const PresenterLayout layout = PictureLayout(c.width, c.height, c.mode);
    ASSERT_EQ(layout.method, DrawMethod::Prescaled) << Name(c.width, c.height, c.mode);
    WindowComposer composer(c.width, c.height, layout);
    composer.ComposeAll(screen);
    const PresenterRect& place = layout.picture;
    int wrong_middles = 0;
    for (int row = 0; row < ScreenHeightPx; ++row) {
      for (int column = 0; column < ScreenWidthPx; ++column) {
        const WindowPoint middle = ScreenPixelCentre(place, column, row);
        // The lowest byte is enough to tell the two colours apart: it is 0xFF for white and 0 for
        // black, and a blend counts as the one it is nearer.
        const bool bright = (WindowAt(composer, middle.x, middle.y) & 0xFF) >= 0x80;
        wrong_middles += bright != (ScreenAt(screen, column, row) == White);
      }
    }
    EXPECT_EQ(wrong_middles, 0) << Name(c.width, c.height, c.mode);
    int blended_inside_blocks = 0;
    long blended = 0;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const std::uint32_t pixel = WindowAt(composer, x, y);
        if (!Inside(place, x, y)) {
          EXPECT_EQ(pixel, LetterboxColour);
          continue;
        }
        if (pixel == White || pixel == 0) continue;
        ++blended;
        // The screen pixels a window pixel and its neighbours lie over.
        const int first_column = ScreenColumnAt(place, x - 1);
        const int last_column = ScreenColumnAt(place, x + 1);
        const int first_row = ScreenRowAt(place, y - 1);
        const int last_row = ScreenRowAt(place, y + 1);
        // Counts a blended pixel whose neighbours on both sides, across and down, lie over the
        // same block. Columns 5 and 7 are both in block 1, so a blend between them is wrong;
        // columns 7 and 8 are in blocks 1 and 2, where an edge explains it.
        blended_inside_blocks +=
            first_column / 4 == last_column / 4 && first_row / 4 == last_row / 4;
      }
    }
    EXPECT_EQ(blended_inside_blocks, 0) << Name(c.width, c.height, c.mode);
    EXPECT_GT(blended, 0) << "pixel edges are blended";
    // Blended pixels must make up less than a quarter of the picture.
    EXPECT_LT(blended * 4, static_cast<long>(place.width) * place.height)
        << Name(c.width, c.height, c.mode);
  }
}

TEST(WindowComposer, ComposingTheChangedRowsGivesTheWholeNewPictureAndNamesTheRowsItChanged) {
  struct Change {
    int first_row;
    int end_row;
  };
  // End rows are excluded: the first row alone, the last alone, the whole screen, one row and a
  // band in the middle, and all but the outer two.
  const Change changes[] = {{0, 1}, {199, 200}, {0, 200}, {57, 58}, {100, 133}, {1, 199}};
  const WindowCase windows[] = {
      {1280, 960, ScaleMode::Aspect}, {1280, 1000, ScaleMode::Integer},
      {500, 400, ScaleMode::Aspect},  {1366, 768, ScaleMode::Aspect},
      {938, 704, ScaleMode::Aspect},
  };
  const std::vector<std::uint32_t> before = SpeckledScreen(3);
  const std::vector<std::uint32_t> other = SpeckledScreen(4);
  for (const WindowCase& c : windows) {
    const PresenterLayout layout = PictureLayout(c.width, c.height, c.mode);
    WindowComposer shown(c.width, c.height, layout);
    shown.ComposeAll(before);
    const std::vector<std::uint32_t> old_pixels(shown.pixels().begin(), shown.pixels().end());
    for (const Change& change : changes) {
      // Outside the changed rows the new screen must equal the old one, because those rows are not
      // named to ComposeScreenRows.
      std::vector<std::uint32_t> after = before;
      for (int row = change.first_row; row < change.end_row; ++row) {
        for (int column = 0; column < ScreenWidthPx; ++column) {
          const std::size_t at =
              static_cast<std::size_t>(row) * ScreenWidthPx + static_cast<std::size_t>(column);
          after[at] = other[at];
        }
      }
      // Each change starts from a copy of the old picture, so changes do not pile up from case to
      // case.
      WindowComposer updated = shown;
      const WindowRows rows = updated.ComposeScreenRows(after, change.first_row, change.end_row);
      WindowComposer whole(c.width, c.height, layout);
      whole.ComposeAll(after);
      const std::string what = Name(c.width, c.height, c.mode) + ", screen rows " +
                               std::to_string(change.first_row) + " to " +
                               std::to_string(change.end_row);
      // Stops here on a difference, since the row checks below use the whole picture in place of
      // the updated one.
      ASSERT_TRUE(
          std::equal(updated.pixels().begin(), updated.pixels().end(), whole.pixels().begin()))
          << what;
      // Every window row that differs lies in the band reported.
      for (int y = 0; y < c.height; ++y) {
        const auto row_start = static_cast<std::ptrdiff_t>(y) * c.width;
        const bool differs =
            !std::equal(old_pixels.begin() + row_start, old_pixels.begin() + row_start + c.width,
                        whole.pixels().begin() + row_start);
        if (differs) {
          // The band may hold rows that stayed the same, but leaving out one that changed would
          // keep old pixels on show wherever only the band is redrawn.
          EXPECT_TRUE(y >= rows.first && y < rows.end) << what << ": window row " << y;
        }
      }
      EXPECT_FALSE(rows.empty()) << what;
    }
  }
}

}  // namespace
}  // namespace platform
