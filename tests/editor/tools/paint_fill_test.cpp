#include "editor/tools/paint_fill.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "editor/surface/pixels.h"
#include "editor/surface/surface_state.h"

namespace editor::tools {
namespace {

using Picture = std::vector<std::string>;

// Video memory with a picture drawn at (left, top), "#" ink; the fill's scratch area beside it.
struct Screen {
  std::array<std::uint8_t, surface::ScreenBytes> video{};
  surface::ScratchArea scratch{};

  bool Ink(int x, int y) const {
    return (video[surface::PixelAddress(x, y)] & surface::PixelMask(x)) != 0;
  }
  void Set(int x, int y) { video[surface::PixelAddress(x, y)] |= surface::PixelMask(x); }
  void Draw(int left, int top, const Picture& picture) {
    for (std::size_t r = 0; r < picture.size(); ++r)
      for (std::size_t c = 0; c < picture[r].size(); ++c)
        if (picture[r][c] == '#') Set(left + static_cast<int>(c), top + static_cast<int>(r));
  }
  Picture Read(int x0, int y0, int x1, int y1) const {
    Picture picture;
    for (int y = y0; y <= y1; ++y) {
      std::string row;
      for (int x = x0; x <= x1; ++x) row += Ink(x, y) ? '#' : '.';
      picture.push_back(row);
    }
    return picture;
  }
  int InkCount() const {
    int count = 0;
    for (int y = 0; y < surface::DrawingRows; ++y)
      for (int x = 0; x < surface::ScreenWidthPx; ++x) count += Ink(x, y);
    return count;
  }
  FillResult Fill(int x, int y, surface::ClipWindow clip = {}) {
    return FloodFill(video, scratch, clip, x, y);
  }
};

// The region as a plain 4-connected search finds it: what every fill must equal.
Screen ReferenceFill(Screen screen, int x, int y, surface::ClipWindow clip) {
  std::deque<std::pair<int, int>> waiting{{x, y}};
  while (!waiting.empty()) {
    auto [px, py] = waiting.front();
    waiting.pop_front();
    if (px < clip.x_min || px > clip.x_max || py < clip.y_min || py > clip.y_max) continue;
    if (screen.Ink(px, py)) continue;
    screen.Set(px, py);
    waiting.insert(waiting.end(), {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}});
  }
  return screen;
}

TEST(PaintFillTest, FillsTheInsideOfAClosedShapeExactly) {
  // A shape with a pocket that opens downwards and a hole, so that runs split and join again.
  const Picture shape = {
      "##########",  //
      "#........#",  //
      "#.####...#",  //
      "#.#..#.#.#",  //
      "#.#..#.#.#",  //
      "#.####.#.#",  //
      "#......#.#",  //
      "##########",  //
  };
  Screen screen;
  screen.Draw(100, 50, shape);
  EXPECT_EQ(screen.Fill(101, 51), FillResult::Complete);
  EXPECT_EQ(screen.Read(99, 49, 110, 58), (Picture{
                                              "............",
                                              ".##########.",
                                              ".##########.",
                                              ".##########.",
                                              ".###..#####.",
                                              ".###..#####.",
                                              ".##########.",
                                              ".##########.",
                                              ".##########.",
                                              "............",
                                          }));
}

TEST(PaintFillTest, AnOpenAreaFloodsUpToTheClipWindow) {
  Screen screen;
  const surface::ClipWindow clip{200, 209, 100, 104};
  screen.Draw(203, 102, {"##"});
  EXPECT_EQ(screen.Fill(200, 100, clip), FillResult::Complete);
  EXPECT_EQ(screen.Read(199, 99, 210, 105), (Picture{
                                                "............",
                                                ".##########.",
                                                ".##########.",
                                                ".##########.",
                                                ".##########.",
                                                ".##########.",
                                                "............",
                                            }));
  // The whole screen as the clip window: every drawing row, no status row.
  Screen open;
  EXPECT_EQ(open.Fill(320, 96), FillResult::Complete);
  EXPECT_EQ(open.InkCount(), surface::ScreenWidthPx * surface::DrawingRows);
  EXPECT_FALSE(open.Ink(0, 192));
}

TEST(PaintFillTest, EqualsTheConnectedRegionOnTangledShapes) {
  // Pseudo-random walls: every blank pixel connected to the seed, and no other, becomes ink.
  for (std::uint32_t seed : {1u, 7u, 42u, 1234u}) {
    Screen screen;
    std::uint32_t state = seed;
    for (int y = 40; y < 80; ++y) {
      for (int x = 300; x < 380; ++x) {
        state = state * 1103515245u + 12345u;
        if ((state >> 16) % 3 == 0) screen.Set(x, y);
      }
    }
    const surface::ClipWindow clip{300, 379, 40, 79};
    int sx = 340;
    while (screen.Ink(sx, 60)) ++sx;
    const Screen expected = ReferenceFill(screen, sx, 60, clip);
    EXPECT_EQ(screen.Fill(sx, 60, clip), FillResult::Complete);
    EXPECT_EQ(screen.video, expected.video) << "walls seed " << seed;
  }
}

TEST(PaintFillTest, TooManyWaitingSeedsStopsWithAPartialFill) {
  // Odd rows blank in every other pixel: each full row scanned leaves 320 runs above and
  // below it waiting, far past the 4,249 seeds the scratch area holds.
  Screen screen;
  for (int y = 1; y < surface::DrawingRows; y += 2)
    for (int x = 0; x < surface::ScreenWidthPx; x += 2) screen.Set(x, y);
  const int walls = screen.InkCount();
  EXPECT_EQ(screen.Fill(320, 190), FillResult::Overflow);
  const int filled = screen.InkCount() - walls;
  EXPECT_GT(filled, 0);
  EXPECT_LT(filled, surface::ScreenWidthPx * surface::DrawingRows - walls);
  // The seeds fill the scratch area exactly: entry 4249 ends at its last byte.
  EXPECT_EQ(SeedStackEntries * SeedEntryBytes, surface::ScratchAreaBytes);
}

TEST(PaintFillTest, SeedsAreKeptAsLittleEndianWordsFromEntryOne) {
  // One run below the seed's row: its seed is entry 1, x then y.
  Screen screen;
  const surface::ClipWindow clip{0, 639, 10, 11};
  screen.Draw(0, 10, {std::string(300, '#') + "." + std::string(339, '#')});
  screen.Draw(0, 11, {std::string(300, '#')});
  EXPECT_EQ(screen.Fill(300, 10, clip), FillResult::Complete);
  EXPECT_EQ((std::array<std::uint8_t, 8>{screen.scratch[0], screen.scratch[1], screen.scratch[2],
                                         screen.scratch[3], screen.scratch[4], screen.scratch[5],
                                         screen.scratch[6], screen.scratch[7]}),
            (std::array<std::uint8_t, 8>{0, 0, 0, 0, 0x2C, 0x01, 11, 0}));
  EXPECT_TRUE(screen.Ink(639, 11));
}

}  // namespace
}  // namespace editor::tools
