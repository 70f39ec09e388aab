#include "data/pbm_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace data {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

TEST(PbmFileTest, RawAndPlainFormsGiveTheSamePixels) {
  // 10 x 2: row 0 has pixels 0 and 9, row 1 pixel 1. Raw rows are padded to whole bytes.
  std::vector<std::uint8_t> raw = Bytes("P4\n# made by hand\n10 2\n");
  raw.insert(raw.end(), {0x80, 0x40, 0x40, 0x00});
  std::vector<std::uint8_t> plain = Bytes("P1 10 2 # comment\n1000000001\n0 1 0 0 0 0 0 0 0 0\n");
  std::string error;
  std::optional<Bitmap> from_raw = ParsePbm(raw, error);
  ASSERT_TRUE(from_raw) << error;
  std::optional<Bitmap> from_plain = ParsePbm(plain, error);
  ASSERT_TRUE(from_plain) << error;
  EXPECT_EQ(*from_raw, *from_plain);
  EXPECT_TRUE(from_raw->Get(0, 0));
  EXPECT_TRUE(from_raw->Get(9, 0));
  EXPECT_TRUE(from_raw->Get(1, 1));
  EXPECT_FALSE(from_raw->Get(8, 0));
}

TEST(PbmFileTest, EncodingRoundTrips) {
  Bitmap picture = Bitmap::Blank(13, 3);
  picture.Set(0, 0, true);
  picture.Set(12, 1, true);
  picture.Set(7, 2, true);
  std::string error;
  std::optional<Bitmap> back = ParsePbm(EncodePbm(picture), error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, picture);
}

TEST(PbmFileTest, RefusesDamagedBitmaps) {
  const char* cases[] = {
      "",                  // empty
      "P2\n1 1\n0\n",      // a grey map
      "P4\n0 5\n",         // zero width
      "P4\n4097 1\n",      // too wide
      "P4\n8 2\n\x01",     // one row of two
      "P4\n8",             // no height
      "P1\n2 2\n1 0 1\n",  // a pixel short
      "P1\n1 1\n2\n",      // not 0 or 1
  };
  for (const char* text : cases) {
    std::string error;
    EXPECT_FALSE(ParsePbm(Bytes(text), error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
}  // namespace data
