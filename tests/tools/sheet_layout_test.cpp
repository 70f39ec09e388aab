// Laying a picture of known size on sheets: true size, scaled down, or tiles.

#include "tools/pages/sheet_layout.h"

#include <gtest/gtest.h>

namespace tools::pages {
namespace {

constexpr double Margin = 10 * 72 / 25.4;

// A picture of `inches_across` x `inches_down` at 100 dots per inch.
PictureMeasure Inches(double across, double down) {
  // At 100 dots per inch a dot is 72 / 100 = 0.72 points both ways, so 5 inches become 500 dots
  // and 360 points. The cast drops any fraction of a dot.
  return {static_cast<int>(across * 100), static_cast<int>(down * 100), 0.72, 0.72};
}

TEST(SheetLayoutTest, APictureThatFitsGoesAtTrueSizeWithItsCornerOnAWholeDot) {
  const std::optional<SheetLayout> layout =
      LayOutSheets(Inches(5, 7), {A4, Spread::OnePage, Margin, 0});
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->scale, 1);
  ASSERT_EQ(layout->sheets.size(), 1u);
  const Sheet& sheet = layout->sheets[0];
  // The margin is about 28.35 points, or 39.4 dots of 0.72 points, so the corner moves in to dot
  // 40, at 28.8 points.
  EXPECT_DOUBLE_EQ(sheet.x_pt, 40 * 0.72) << "the 28.3-point margin rounded up to 40 dots";
  EXPECT_DOUBLE_EQ(sheet.window_width_pt, 5 * 72);
  EXPECT_TRUE(sheet.marks.empty());
}

// Upright A4 leaves about 7.5 x 10.9 inches inside the margins, too narrow for 10 inches, while
// the turned sheet holds 10 x 7 at true size.
TEST(SheetLayoutTest, AWidePictureTurnsTheSheet) {
  const std::optional<SheetLayout> layout =
      LayOutSheets(Inches(10, 7), {A4, Spread::OnePage, Margin, 0});
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->scale, 1);
  EXPECT_GT(layout->sheet_width_pt, layout->sheet_height_pt);
}

TEST(SheetLayoutTest, WithoutTilesALargePictureIsScaledDownToFitOneSheet) {
  const std::optional<SheetLayout> layout =
      LayOutSheets(Inches(20, 30), {A4, Spread::OnePage, Margin, 0});
  ASSERT_TRUE(layout);
  ASSERT_EQ(layout->sheets.size(), 1u);
  EXPECT_LT(layout->scale, 1);
  const Sheet& sheet = layout->sheets[0];
  EXPECT_LE(sheet.window_x_pt + sheet.window_width_pt, layout->sheet_width_pt - Margin + 1e-6);
  EXPECT_LE(sheet.window_y_pt + sheet.window_height_pt, layout->sheet_height_pt - Margin + 1e-6);
}

TEST(SheetLayoutTest, TilesCoverThePictureAtTrueSizeOverlappingWithMarksOutside) {
  const double overlap = 10 * 72 / 25.4;
  const PictureMeasure picture = Inches(20, 30);
  const std::optional<SheetLayout> layout =
      LayOutSheets(picture, {A4, Spread::Tiles, Margin, overlap});
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->scale, 1);
  ASSERT_EQ(layout->sheets.size(), static_cast<std::size_t>(layout->across * layout->down));
  // Each tile shows the picture from its own offset; neighbours share at least the overlap, and
  // the last ones reach the picture's far edges.
  const Sheet& first = layout->sheets[0];
  const Sheet& second = layout->sheets[1];
  // Subtracting the picture's corner from a window edge turns a sheet position into a distance
  // from the picture's own left edge, so two sheets can be compared. This needs sheets[1] to be
  // the right-hand neighbour of sheets[0]: sheets must run across before down.
  const double shown_by_first = first.window_x_pt + first.window_width_pt - first.x_pt;
  const double second_starts = second.window_x_pt - second.x_pt;
  EXPECT_GE(shown_by_first - second_starts, overlap - 1e-6);
  const Sheet& last = layout->sheets.back();
  EXPECT_NEAR(last.window_x_pt + last.window_width_pt - last.x_pt, 20 * 72, 1e-6);
  EXPECT_NEAR(last.window_y_pt + last.window_height_pt - last.y_pt, 30 * 72, 1e-6);
  for (const Sheet& sheet : layout->sheets) {
    ASSERT_EQ(sheet.marks.size(), 8u);
    for (const CropMark& mark : sheet.marks) {
      // A mark counts as inside when it lies wholly and strictly within the window; one on the
      // window's edge passes.
      const bool inside = std::min(mark.x0, mark.x1) > sheet.window_x_pt &&
                          std::max(mark.x0, mark.x1) < sheet.window_x_pt + sheet.window_width_pt &&
                          std::min(mark.y0, mark.y1) > sheet.window_y_pt &&
                          std::max(mark.y0, mark.y1) < sheet.window_y_pt + sheet.window_height_pt;
      EXPECT_FALSE(inside);
      EXPECT_GE(std::min(mark.x0, mark.x1), 0);
      EXPECT_GE(std::min(mark.y0, mark.y1), 0);
    }
  }
}

TEST(SheetLayoutTest, AnOverlapAsLargeAsTheSheetIsRefused) {
  // 600 points is more than A4's shorter side of about 595, so in that direction a tile could not
  // advance past the one before, and the result is an empty optional.
  EXPECT_FALSE(LayOutSheets(Inches(20, 30), {A4, Spread::Tiles, Margin, 600}));
}

}  // namespace
}  // namespace tools::pages
