/*
 * Checks that the scrambled startup image, the committed bitmap and the drawing code agree on one
 * picture. The bitmap is read afresh in each test that needs it and is the common reference: it is
 * laid out as video memory and compared with the unscrambled bytes, then compared with what the
 * generator draws. Further tests cover the converter's refusals and the running key.
 */
#include "data/startup_image.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "data/cga_picture.h"
#include "data/pbm_file.h"
#include "data/startup_picture.h"

namespace data {
namespace {

std::optional<Bitmap> CommittedPicture(std::string& error) {
  return ReadPbmFile(MIK_STARTUP_PBM, error);
}

TEST(StartupImageTest, UnscramblingGivesThePictureInVideoMemoryLayout) {
  std::string error;
  std::optional<Bitmap> picture = CommittedPicture(error);
  ASSERT_TRUE(picture) << error;
  ASSERT_EQ(picture->width, 640);
  ASSERT_EQ(picture->height, 200);

  // Even rows from offset 0, odd rows from 2000h, 80 bytes a row, bit 7 leftmost.
  std::array<std::uint8_t, 16000> expected{};
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 640; ++x) {
      std::size_t offset = (y & 1) * 0x2000 + (y >> 1) * 80 + x / 8;
      // The last odd rows run past 16000 bytes: row 195 starts at 8192 + 97 * 80 = 15952, so its
      // pixels from x 384 on have no place. They are skipped, which loses no ink as long as the
      // status line, from row 192 down, stays blank.
      if (picture->Get(x, y) && offset < expected.size()) {
        expected[offset] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      }
    }
  }
  std::array<std::uint8_t, 16000> unscrambled = ScrambledStartupImage;
  std::uint8_t key = StartupKeyStart;
  for (std::uint8_t& byte : unscrambled) {
    key = static_cast<std::uint8_t>(key + StartupKeyStep);
    byte ^= key;
  }
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(unscrambled[i], expected[i]) << "offset " << i;
  }
}

TEST(StartupImageTest, PictureLeavesTheStatusLineBlankAndHasInkAbove) {
  std::string error;
  std::optional<Bitmap> picture = CommittedPicture(error);
  ASSERT_TRUE(picture) << error;
  int ink_above = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (!picture->Get(x, y)) continue;
      ASSERT_LT(y, 192) << "ink on the status line at " << x << ", " << y;
      ++ink_above;
    }
  }
  EXPECT_GT(ink_above, 1000);
}

TEST(StartupImageTest, CommittedPictureIsWhatTheGeneratorDraws) {
  std::string error;
  std::optional<Bitmap> picture = CommittedPicture(error);
  ASSERT_TRUE(picture) << error;
  EXPECT_TRUE(*picture == DrawStartupPicture())
      << "data/startup.pbm is out of date: run mik_startup_picture_generator data/startup.pbm";
}

TEST(StartupImageTest, ConverterRefusesOtherSizesAndInkOnTheStatusLine) {
  std::string error;
  EXPECT_FALSE(CgaPictureFromBitmap(Bitmap::Blank(640, 192), error));
  EXPECT_FALSE(error.empty());
  Bitmap status_ink = Bitmap::Blank(640, 200);
  status_ink.Set(5, 195, true);
  // Without this, the message from the first refusal would satisfy the second check.
  error.clear();
  EXPECT_FALSE(CgaPictureFromBitmap(status_ink, error));
  EXPECT_FALSE(error.empty());
}

TEST(StartupImageTest, RunningKeyGrowsBeforeEachByteAndWraps) {
  // XOR with zero bytes leaves the key itself: E0h + 10h = F0h, then 100h wraps to 00h, then 10h.
  std::array<std::uint8_t, 3> bytes{};
  XorWithRunningKey(bytes, 0xE0, 0x10);
  EXPECT_EQ(bytes, (std::array<std::uint8_t, 3>{0xF0, 0x00, 0x10}));
}

}  // namespace
}  // namespace data
