/*
 * Checks the ground that drawing stands on: copying between the screen and the window's part of
 * the panel, the byte addresses of both, plotting and inverting pixels, and changing the panel
 * format. The fixture claims the editor's memory first; the tests then set the window, clip or
 * plot mode directly in the editor's surface state, call one operation and read the video or panel
 * bytes back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "editor/program/memory_plan.h"
#include "editor/surface/panel_format.h"
#include "editor/surface/panel_memory.h"
#include "editor/surface/pixels.h"
#include "editor/surface/screen_window.h"
#include "fixtures/editor_fixture.h"

namespace editor::surface {
namespace {

using editor::testing::TestEditor;

// A panel byte that tells its row and byte column apart from every other in a window.
std::uint8_t PatternByte(int row, int byte_column) {
  // The sum wraps at 256: row 1, byte 20 gives 131 + 140 + 1 = 272, stored as 16. Neighbouring
  // rows differ by 131 and neighbouring bytes by 7, so a copy shifted by one row or one byte shows
  // up.
  return static_cast<std::uint8_t>(row * 131 + byte_column * 7 + 1);
}

class SurfaceTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test goes on when ClaimMemory
  // returns something other than empty.
  void SetUp() override { ASSERT_TRUE(program::ClaimMemory(editor()).empty()); }

  Editor& editor() { return *test.editor; }
  std::span<std::uint8_t, ScreenBytes> video() { return VideoOf(editor()); }
  bool ScreenPixel(int x, int y) { return (video()[PixelAddress(x, y)] & PixelMask(x)) != 0; }

  TestEditor test;
};

TEST_F(SurfaceTest, LoadShowsThePanelUnderTheWindowAndStoreWritesItBack) {
  // A window row is 24 panel rows and a panel block holds 192. Row 0 fills the first block, 3
  // covers panel rows 72..263 and so crosses into the second block, 8 starts exactly on it, and 24
  // ends on the last panel row, 767.
  for (int row : {0, 3, 8, 24}) {
    SCOPED_TRACE(row);
    // A window column is 10 bytes, 80 pixels, so column 2 starts at panel byte 20 and the screen
    // covers bytes 20 to 99.
    const WindowPosition window{2, static_cast<std::uint8_t>(row)};
    formats::PanelBlocks panel = PanelOf(editor());
    for (int y = 0; y < formats::PanelRows; ++y) {
      for (int c = 0; c < 200; ++c) panel.Row(y)[c] = PatternByte(y, c);
    }
    std::fill(video().begin(), video().end(), std::uint8_t{0xAA});
    editor().surface.window = window;
    LoadScreen(editor());
    for (int y = 0; y < DrawingRows; ++y) {
      for (int c = 0; c < 80; ++c) {
        ASSERT_EQ(video()[PixelAddress(c * 8, y)], PatternByte(24 * row + y, 20 + c))
            << "screen row " << y << ", byte column " << c;
      }
    }
    for (int y = DrawingRows; y < 200; ++y) {
      EXPECT_EQ(video()[PixelAddress(0, y)], 0xAA) << "the status line is never loaded";
    }

    // All 200 rows are filled, so the status rows 192 to 199 hold values that must not reach the
    // panel. The offset of 100 makes the stored bytes come from other pattern columns than the
    // loaded ones.
    for (int y = 0; y < 200; ++y) {
      for (int c = 0; c < 80; ++c) video()[PixelAddress(c * 8, y)] = PatternByte(y, c + 100);
    }
    StoreScreen(editor());
    for (int y = 0; y < formats::PanelRows; ++y) {
      const bool in_window = y >= 24 * row && y < 24 * row + DrawingRows;
      for (int c = 0; c < 200; ++c) {
        const bool in_columns = c >= 20 && c < 100;
        const std::uint8_t expected =
            in_window && in_columns ? PatternByte(y - 24 * row, c - 20 + 100) : PatternByte(y, c);
        ASSERT_EQ(panel.Row(y)[c], expected) << "panel row " << y << ", byte " << c;
      }
    }
  }
}

TEST(PixelAddressTest, ScreenAndPanelAddressesFollowTheAdapterLayout) {
  // Even rows start at 0 and odd rows at 8192, with 80 bytes to a row in each half: (8, 2) is on
  // the second even row, so 80 + 1 = 81.
  const std::vector<std::tuple<int, int, std::size_t, std::uint8_t>> cases = {
      {0, 0, 0, 0x80},
      {7, 0, 0, 0x01},
      {8, 2, 81, 0x80},
      {0, 1, 8192, 0x80},
      {639, 191, 8192 + 95 * 80 + 79, 0x01},
      {319, 96, 48 * 80 + 39, 0x01},
  };
  for (auto [x, y, address, mask] : cases) {
    EXPECT_EQ(PixelAddress(x, y), address) << x << "," << y;
    EXPECT_EQ(PixelMask(x), mask) << x;
  }

  formats::PanelMemory memory;
  formats::PanelBlocks panel = memory.Blocks();
  // Panel blocks interleave in the same way, but with 200 bytes a row and the odd rows from 20480.
  // Row 767 is row 191 of the fourth block, hence the 95 * 200.
  EXPECT_EQ(panel.Row(1).data() - panel.BlockAt(0).data(), 20480);
  EXPECT_EQ(panel.Row(767).data() + 199 - panel.BlockAt(3).data(), 20480 + 95 * 200 + 199);
}

TEST_F(SurfaceTest, PlotPixelKeepsToTheClipWindowAndFollowsThePlotMode) {
  // Each point misses the 640 x 192 drawing area by one pixel on one side or lies just past its
  // far edge.
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {640, 5}, {5, 192}}) {
    PlotPixel(editor(), x, y);
  }
  EXPECT_TRUE(std::all_of(video().begin(), video().end(), [](std::uint8_t b) { return b == 0; }));

  PlotPixel(editor(), 10, 20);
  EXPECT_TRUE(ScreenPixel(10, 20));
  PlotPixel(editor(), 10, 20);
  EXPECT_FALSE(ScreenPixel(10, 20)) << "XOR takes the pixel away again";

  editor().surface.drawing.plot_mode = PlotMode::Or;
  PlotPixel(editor(), 10, 20);
  PlotPixel(editor(), 10, 20);
  EXPECT_TRUE(ScreenPixel(10, 20));

  // Left, right, top, bottom, with the edges inside: (200, 60) is the window's corner and is still
  // plotted.
  editor().surface.drawing.clip = {100, 200, 50, 60};
  PlotPixel(editor(), 99, 55);
  PlotPixel(editor(), 150, 61);
  PlotPixel(editor(), 200, 60);
  EXPECT_FALSE(ScreenPixel(99, 55));
  EXPECT_FALSE(ScreenPixel(150, 61));
  EXPECT_TRUE(ScreenPixel(200, 60));
}

TEST_F(SurfaceTest, InvertBlockTakesItsCornersInEitherOrder) {
  // The four pixels share one byte, so the left and right edge masks have to be combined.
  InvertBlock(editor(), 5, 10, 2, 10);
  for (int x = 0; x < 16; ++x) EXPECT_EQ(ScreenPixel(x, 10), x >= 2 && x <= 5) << x;
  EXPECT_FALSE(ScreenPixel(3, 9));
  EXPECT_FALSE(ScreenPixel(3, 11));
  InvertBlock(editor(), 2, 10, 5, 10);
  EXPECT_FALSE(ScreenPixel(3, 10)) << "a second inversion restores the screen";

  // A block over several byte columns, from each of its four corners.
  const std::vector<std::array<int, 4>> orders = {
      {3, 20, 21, 23}, {21, 23, 3, 20}, {21, 20, 3, 23}, {3, 23, 21, 20}};
  // Columns 3 to 21 take part of byte 0, all of byte 1 and part of byte 2. The screen is cleared
  // for each order because inverting the same block again would erase it.
  for (const auto& corners : orders) {
    std::fill(video().begin(), video().end(), std::uint8_t{0});
    InvertBlock(editor(), corners[0], corners[1], corners[2], corners[3]);
    for (int y = 18; y < 26; ++y) {
      for (int x = 0; x < 32; ++x) {
        ASSERT_EQ(ScreenPixel(x, y), x >= 3 && x <= 21 && y >= 20 && y <= 23)
            << x << "," << y << " from corner " << corners[0] << "," << corners[1];
      }
    }
  }
}

TEST_F(SurfaceTest, PanelFormatSetsWidthsAndLowersTheWindowColumnOnly) {
  // Byte 150 is the first one past the laser's row and lies well past the 120 bytes of the
  // 80-column row, so it shows that a narrower format neither clears nor moves panel data.
  PanelOf(editor()).Row(100)[150] = 0x5A;
  const std::vector<std::tuple<formats::PanelFormat, int, std::size_t, int>> formats_table = {
      {formats::PanelFormat::Columns132, 1600, 200, 12},
      {formats::PanelFormat::Laser, 1200, 150, 7},
      {formats::PanelFormat::Columns80, 960, 120, 4},
  };
  for (auto [format, width_px, row_bytes, largest_column] : formats_table) {
    // The window is set again for each format, so each clamp starts from column 9: it stays 9
    // under the limit 12 and drops to 7 and to 4.
    editor().surface.window = {9, 11};
    SetPanelFormat(editor(), format);
    const PanelFormatSettings& settings = editor().surface.format;
    EXPECT_EQ(settings.width_px, width_px);
    EXPECT_EQ(settings.row_bytes, row_bytes);
    EXPECT_EQ(settings.largest_column, largest_column);
    EXPECT_EQ(settings.largest_row, 24);
    EXPECT_EQ(editor().surface.window.column, std::min(9, largest_column));
    EXPECT_EQ(editor().surface.window.row, 11);
    EXPECT_EQ(editor().surface.paragraph.last_window_column, largest_column);
  }
  EXPECT_EQ(PanelOf(editor()).Row(100)[150], 0x5A) << "changing the format keeps the panel";
}

}  // namespace
}  // namespace editor::surface
