// Group 4 coding, read back by libtiff's decoder from a G4 TIFF made of our coded bytes: every
// picture and part comes back pixel for pixel.

#include "tools/pages/ccitt_g4.h"

#include <gtest/gtest.h>
#include <tiffio.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tests/fixtures/temp_folder.h"

namespace tools::pages {
namespace {

namespace fs = std::filesystem;
using platform::MonoBitmap;

// A folder of its own for the TIFF files, removed at the end.
class G4Test : public ::testing::Test {
 protected:
  // `coded` as the one strip of a G4 TIFF of `width` x `height`, decoded by libtiff.
  MonoBitmap Decoded(const std::vector<std::uint8_t>& coded, int width, int height) {
    const std::string path = (folder_ / "g4.tif").string();
    TIFF* out = TIFFOpen(path.c_str(), "w");
    EXPECT_NE(out, nullptr);
    if (out == nullptr) return {};
    TIFFSetField(out, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(out, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(out, TIFFTAG_BITSPERSAMPLE, 1);
    TIFFSetField(out, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(out, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4);
    TIFFSetField(out, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
    TIFFSetField(out, TIFFTAG_FILLORDER, FILLORDER_MSB2LSB);
    TIFFSetField(out, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(out, TIFFTAG_ROWSPERSTRIP, height);
    TIFFWriteRawStrip(out, 0, const_cast<std::uint8_t*>(coded.data()),
                      static_cast<tmsize_t>(coded.size()));
    TIFFClose(out);

    TIFF* in = TIFFOpen(path.c_str(), "r");
    EXPECT_NE(in, nullptr);
    if (in == nullptr) return {};
    MonoBitmap picture = MonoBitmap::Blank(width, height);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(TIFFScanlineSize(in)));
    for (int y = 0; y < height; ++y) {
      EXPECT_EQ(TIFFReadScanline(in, row.data(), static_cast<std::uint32_t>(y)), 1) << "row " << y;
      std::copy(row.begin(), row.end(),
                picture.bits.begin() + static_cast<std::ptrdiff_t>(y) * picture.row_bytes);
    }
    TIFFClose(in);
    return picture;
  }

  test_fixtures::TempFolder temp_folder_{"ccitt_g4_test"};
  const fs::path folder_ = temp_folder_.root();
};

// Pixels of `part` of `picture` that differ from `decoded`.
int Differences(const MonoBitmap& picture, const PixelRect& part, const MonoBitmap& decoded) {
  int differences = 0;
  for (int y = 0; y < part.height; ++y) {
    for (int x = 0; x < part.width; ++x) {
      if (picture.Get(part.x + x, part.y + y) != decoded.Get(x, y)) ++differences;
    }
  }
  return differences;
}

// Ink at random with probability 1 / `one_in`.
MonoBitmap Noise(int width, int height, int one_in, unsigned seed) {
  std::mt19937 random(seed);
  MonoBitmap picture = MonoBitmap::Blank(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.Set(x, y, random() % one_in == 0);
  }
  return picture;
}

// Rows of runs of random lengths up to 3,000 pixels: every make-up code, the shared long ones
// and runs past the longest of them, in both colours.
MonoBitmap LongRuns(int width, int height) {
  std::mt19937 random(7);
  MonoBitmap picture = MonoBitmap::Blank(width, height);
  for (int y = 0; y < height; ++y) {
    bool ink = y % 2 == 1;
    for (int x = 0; x < width;) {
      const int run = static_cast<int>(random() % 3000) + 1;
      for (int i = x; i < std::min(width, x + run); ++i) picture.Set(i, y, ink);
      x += run;
      ink = !ink;
    }
  }
  return picture;
}

// Edges that lean by 0 to 5 pixels a row, left and right: every vertical code, and the
// horizontal mode where an edge moves further.
MonoBitmap LeaningEdges(int width, int height) {
  MonoBitmap picture = MonoBitmap::Blank(width, height);
  for (int y = 0; y < height; ++y) {
    for (int lean = 0; lean <= 5; ++lean) {
      const int left = 20 + lean * 60 + (y * lean) % 25;
      const int right = 50 + lean * 60 - (y * lean) % 25;
      for (int x = left; x < right && x < width; ++x) picture.Set(x, y, true);
    }
  }
  return picture;
}

TEST_F(G4Test, EveryPictureAndPartDecodesPixelForPixel) {
  const MonoBitmap noise = Noise(203, 40, 2, 1);
  MonoBitmap ink = MonoBitmap::Blank(77, 5);
  std::fill(ink.bits.begin(), ink.bits.end(), 0xFF);
  // Ink up to the last pixel of a row of whole 64-pixel words, under noise.
  MonoBitmap words_of_ink = Noise(128, 12, 3, 5);
  for (int y = 0; y < 12; y += 2) {
    for (int x = 0; x < 128; ++x) words_of_ink.Set(x, y, true);
  }
  const struct Case {
    const char* name;
    MonoBitmap picture;
    std::optional<PixelRect> part;  // the whole picture when empty
  } cases[] = {
      {"blank", MonoBitmap::Blank(100, 10), {}},
      {"all ink", ink, {}},
      {"ink to the end of whole words", words_of_ink, {}},
      {"one pixel wide", Noise(1, 30, 2, 2), {}},
      {"noise", noise, {}},
      {"sparse drawing", Noise(1600, 60, 50, 3), {}},
      {"long runs", LongRuns(9000, 24), {}},
      {"leaning edges", LeaningEdges(400, 60), {}},
      {"part off the byte grid", noise, PixelRect{3, 5, 77, 30}},
      {"part at the right edge", noise, PixelRect{131, 0, 72, 40}},
      {"part of whole bytes", noise, PixelRect{8, 1, 64, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PixelRect part = c.part.value_or(PixelRect{0, 0, c.picture.width, c.picture.height});
    const MonoBitmap decoded = Decoded(EncodeG4(c.picture, part), part.width, part.height);
    ASSERT_EQ(decoded.width, part.width);
    EXPECT_EQ(Differences(c.picture, part, decoded), 0);
  }
}

TEST_F(G4Test, ADrawingCostsAFewBitsARow) {
  // A blank row against a blank row is one bit; a frame's edges a few more.
  MonoBitmap frame = MonoBitmap::Blank(1600, 768);
  for (int y = 100; y < 700; ++y) {
    frame.Set(100, y, true);
    frame.Set(1500, y, true);
  }
  EXPECT_LT(EncodeG4(frame, {0, 0, 1600, 768}).size(), 768u);
  EXPECT_FALSE(EncodeG4(frame, {0, 0, 1600, 768}, 768).empty()) << "within its bound";
  // Noise takes G4 more bits than pixels: past a bound the coding gives up.
  const MonoBitmap noise = Noise(1600, 64, 2, 4);
  EXPECT_TRUE(EncodeG4(noise, {0, 0, 1600, 64}, 1600 * 64 / 8).empty());
}

}  // namespace
}  // namespace tools::pages
