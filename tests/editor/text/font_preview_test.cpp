#include "editor/text/font_preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

namespace editor::text {
namespace {

TEST(FontPreviewTest, FontSamplesStandSideBySideOnTheirBottomRows) {
  std::vector<std::uint8_t> head(512, 0);
  head[0] = 0xF2;  // two samples; the high bits are not the count
  const std::uint8_t entries[] = {2, 3, 20, 0, 1, 9, 30, 0};
  std::copy(std::begin(entries), std::end(entries), head.begin() + 1);
  head[20] = 0b101;  // one byte a column for 3 rows
  head[21] = 0b010;
  head[30] = 0x01;  // two bytes a column for 9 rows: the bottom and the top row
  head[31] = 0x01;
  std::vector<std::pair<int, int>> got;
  for (const PreviewPixel& p : FontPreviewPixels(head)) got.emplace_back(p.x, p.y);
  std::ranges::sort(got);
  // Bottoms on rows 38 - 29 / 2 = 24 and 38 - 23 / 2 = 27; the second sample 4 pixels on.
  const std::vector<std::pair<int, int>> want = {
      {154, 22}, {154, 24}, {155, 23}, {160, 19}, {160, 27}};
  EXPECT_EQ(got, want);
  EXPECT_TRUE(FontPreviewPixels(std::span(head).first(9)).empty()) << "fewer than 10 bytes";
}

}  // namespace
}  // namespace editor::text
