#include "formats/cut_picture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "formats/cut_record.h"
#include "tests/fixtures/text_picture.h"

namespace formats {
namespace {

using test_fixtures::PictureOf;
TEST(CutPictureTest, AFileIsWrittenAsTheEditorWritesACut) {
  // 10 pixels wide: two bytes of pixels and the spare byte; 3 rows.
  const platform::MonoBitmap picture = PictureOf({
      "#........#",
      ".#......#.",
      "##########",
  });
  const std::vector<std::uint8_t> file = EncodeCutFile(picture);
  ASSERT_EQ(file.size(), 512u);
  EXPECT_EQ(ReadCutHeader(file), (CutHeader{0, 9, 3, 3}));
  constexpr std::array<std::uint8_t, 9> Rows = {
      0x80, 0x40, 0x00,  // #........#
      0x40, 0x80, 0x00,  // .#......#.
      0xFF, 0xC0, 0x00,  // ##########
  };
  EXPECT_TRUE(std::equal(Rows.begin(), Rows.end(), file.begin() + CutHeaderBytes));
  EXPECT_TRUE(std::all_of(file.begin() + 16, file.end(), [](std::uint8_t b) { return b == 0; }));
  EXPECT_TRUE(CutHeaderIsSound(ReadCutHeader(file)));
}

TEST(CutPictureTest, TheLargestCutRoundTripsInWholeBlocks) {
  platform::MonoBitmap picture = platform::MonoBitmap::Blank(LargestCutWidthPx, LargestCutRows);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = (y * 7) % 5; x < picture.width; x += 5) picture.Set(x, y, true);
  }
  const std::vector<std::uint8_t> file = EncodeCutFile(picture);
  // 81 bytes a row, 192 rows and the header, up to the next 512: the editor's own cut size.
  EXPECT_EQ(file.size(), 15872u);
  EXPECT_TRUE(CutHeaderIsSound(ReadCutHeader(file)));
  const std::optional<platform::MonoBitmap> back = DecodeCutFile(file);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, picture.width);
  EXPECT_EQ(back->height, picture.height);
  EXPECT_EQ(back->bits, picture.bits);
}

TEST(CutPictureTest, ACutTakenAtABitOffsetReadsFromThatBit) {
  // The block x 3..12 of two rows, as the editor cuts it: bit offset 3, 2 bytes and the spare.
  constexpr std::array<std::uint8_t, CutHeaderBytes + 6> File = {
      0x03, 0x09, 0x00, 0x03, 0x00, 0x02, 0x00,  // offset 3, width 10, 3 bytes a row, 2 rows
      0x10, 0x08, 0x00,                          // pixels 0 and 9 (bits 3 and 12)
      0x1F, 0xF8, 0x00,                          // all ten
  };
  const std::optional<platform::MonoBitmap> picture = DecodeCutFile(File);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->width, 10);
  ASSERT_EQ(picture->height, 2);
  for (int x = 0; x < 10; ++x) {
    EXPECT_EQ(picture->Get(x, 0), x == 0 || x == 9) << x;
    EXPECT_TRUE(picture->Get(x, 1)) << x;
  }
}

TEST(CutPictureTest, DamagedEmptyAndShortFilesAreRefused) {
  std::vector<std::uint8_t> file = EncodeCutFile(PictureOf({"##", "#."}));
  EXPECT_TRUE(DecodeCutFile(file));
  EXPECT_FALSE(DecodeCutFile(std::span(file).first(CutHeaderBytes + 3)));  // the rows cut short
  EXPECT_FALSE(DecodeCutFile(std::span(file).first(5)));                   // not even a header
  std::vector<std::uint8_t> empty(512);
  EXPECT_FALSE(DecodeCutFile(empty));
  file[0] = 9;  // no bit offset past 7
  EXPECT_FALSE(DecodeCutFile(file));
}

}  // namespace
}  // namespace formats
