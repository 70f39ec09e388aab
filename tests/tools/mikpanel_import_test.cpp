// mikpanel's import run as a user runs it: grey PNGs of every kind thresholded, dithered and
// fitted into panels and cuts, read back from the files it writes.

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "formats/cut_picture.h"
#include "formats/cut_record.h"
#include "mikpanel_pictures.h"

namespace {

using namespace mikpanel_testing;
using formats::PanelFormat;
namespace fs = std::filesystem;

// Levels 150 and 230 are both lighter than half grey: only a threshold found from the picture
// makes ink of the darker. Every kind of PNG gives the same grey; transparency is paper.
TEST_F(MikpanelPicturesTest, AnyPngReadsInGreyAndAutoThresholdPartsTwoLevels) {
  constexpr int Width = 64, Height = 24;
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      if (x < 32)
        rgba.insert(rgba.end(), {150, 150, 150, 255});
      else if (x < 48)
        rgba.insert(rgba.end(), {230, 230, 230, 255});
      else
        rgba.insert(rgba.end(), {0, 0, 0, 0});  // black but wholly transparent
    }
  }
  struct Case {
    const char* name;
    png_uint_32 format;
  } const cases[] = {
      {"grey", PNG_FORMAT_GRAY},
      {"grey16", PNG_FORMAT_LINEAR_Y},
      {"grey_alpha", PNG_FORMAT_GA},
      {"rgb", PNG_FORMAT_RGB},
      {"rgba", PNG_FORMAT_RGBA},
      {"rgba16", PNG_FORMAT_LINEAR_RGB_ALPHA},
      {"palette", PNG_FORMAT_RGBA | PNG_FORMAT_FLAG_COLORMAP},
  };
  for (const Case& c : cases) {
    if (c.format & PNG_FORMAT_FLAG_COLORMAP) {
      // A colour-mapped picture is written from indices and its palette.
      png_image image{};
      image.version = PNG_IMAGE_VERSION;
      image.width = Width;
      image.height = Height;
      image.format = c.format;
      image.colormap_entries = 3;
      const std::uint8_t palette[] = {150, 150, 150, 255, 230, 230, 230, 255, 0, 0, 0, 0};
      std::vector<std::uint8_t> indices;
      for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) indices.push_back(x < 32 ? 0 : x < 48 ? 1 : 2);
      }
      png_alloc_size_t size = 1 << 16;
      std::vector<std::uint8_t> bytes(size);
      ASSERT_TRUE(
          png_image_write_to_memory(&image, bytes.data(), &size, 0, indices.data(), 0, palette));
      bytes.resize(size);
      Write(std::string(c.name) + ".png", bytes);
    } else {
      Write(std::string(c.name) + ".png", PngOf(Width, Height, rgba, c.format));
    }
    const std::string png = std::string(c.name) + ".png";
    ASSERT_EQ(Mikpanel("import " + png + " half_" + c.name + ".PNL"), 0) << c.name << err_;
    EXPECT_EQ(InkShare(PanelPicture(std::string("half_") + c.name + ".PNL"), Width, Height), 0)
        << c.name;
    ASSERT_EQ(Mikpanel("import " + png + " auto_" + c.name + ".PNL --threshold auto"), 0)
        << c.name << err_;
    const platform::MonoBitmap picture = PanelPicture(std::string("auto_") + c.name + ".PNL");
    for (int y = 0; y < Height; ++y) {
      for (int x = 0; x < Width; ++x) ASSERT_EQ(picture.Get(x, y), x < 32) << c.name << " " << x;
    }
  }
  // A level typed: below it is ink.
  ASSERT_EQ(Mikpanel("import grey.png some.PNL --threshold 231"), 0) << err_;
  EXPECT_NEAR(InkShare(PanelPicture("some.PNL"), Width, Height), 0.75, 1e-9);
}

TEST_F(MikpanelPicturesTest, EachDitherShadesAFlatGreyWithItsShareOfInk) {
  Write("grey.png",
        PngOf(160, 96, GreyPixels(160, 96, [](int, int) { return 96; }), PNG_FORMAT_GRAY));
  struct Case {
    const char* dither;
    double share;
    double tolerance;
  } const cases[] = {
      {"none", 1, 0},  // 96 is darker than half grey
      {"floyd-steinberg", 1 - 96 / 255.0, 0.02},
      {"atkinson", 1 - 96 / 255.0, 0.06},
      {"bayer", 1 - 96 / 255.0, 0.02},
  };
  for (const Case& c : cases) {
    const std::string out = std::string(c.dither) + ".PNL";
    ASSERT_EQ(Mikpanel("import grey.png " + out + " --dither " + c.dither), 0) << err_;
    EXPECT_NEAR(InkShare(PanelPicture(out), 160, 96), c.share, c.tolerance) << c.dither;
  }
}

// A disc fitted for the screen is 12/5 as wide in pixels as tall, so that the screen's narrow
// pixels show it round; fitted for paper it is round in the print's shape, which the PNG export
// in the print's shape shows with square pixels.
TEST_F(MikpanelPicturesTest, AFittedDiscIsRoundOnScreenAndOnPaper) {
  Write("disc.png", PngOf(300, 300,
                          GreyPixels(300, 300,
                                     [](int x, int y) {
                                       return std::hypot(x - 149.5, y - 149.5) < 140 ? 0 : 255;
                                     }),
                          PNG_FORMAT_GRAY));
  ASSERT_EQ(Mikpanel("import disc.png screen.PNL --fit --aspect screen"), 0) << err_;
  const Box screen = InkBox(PanelPicture("screen.PNL"));
  // The panel's 1600 columns bound it: the disc is 280/300 of them.
  EXPECT_NEAR(screen.Width(), 1600 * 280 / 300.0, 3);
  EXPECT_NEAR(screen.Width() * 5.0 / 12, screen.Height(), screen.Height() * 0.01);

  ASSERT_EQ(Mikpanel("import disc.png print.PNL --fit --aspect print"), 0) << err_;
  const Box paper = InkBox(PanelPicture("print.PNL"));
  // The built-in configuration prints 120 dots per inch across and 72 down.
  EXPECT_NEAR(paper.Width() / 120.0, paper.Height() / 72.0, paper.Height() / 72.0 * 0.01);
  ASSERT_EQ(Mikpanel("export print.PNL print.png --aspect print"), 0) << err_;
  const Box printed = InkBox(ImageFile("print.png"));
  EXPECT_NEAR(printed.Width(), printed.Height(), printed.Height() * 0.01);
  ASSERT_EQ(Mikpanel("export screen.PNL screen.png --aspect screen"), 0) << err_;
  const Box shown = InkBox(ImageFile("screen.png"));
  EXPECT_NEAR(shown.Width(), shown.Height(), shown.Height() * 0.01);

  // Square, as import always was: pixel for pixel unless fitted.
  ASSERT_EQ(Mikpanel("import disc.png square.PNL --fit --aspect square --format 0"), 0) << err_;
  const Box square = InkBox(PanelPicture("square.PNL"));
  EXPECT_NEAR(square.Width(), square.Height(), 1);
  EXPECT_NEAR(square.Height(), 768 * 280 / 300.0, 3);
}

TEST_F(MikpanelPicturesTest, APictureBecomesACutThatExportsBack) {
  Write("wide.png",
        PngOf(900, 300,
              GreyPixels(900, 300, [](int x, int y) { return (x / 30 + y / 30) % 2 ? 0 : 255; }),
              PNG_FORMAT_GRAY));
  // Larger than the largest cut: refused, unless fitted or cropped.
  EXPECT_EQ(Mikpanel("import wide.png big.CRT"), 1);
  EXPECT_NE(err_.find("larger than a cut (640 x 192)"), std::string::npos) << err_;
  EXPECT_FALSE(fs::exists(Path("big.CRT")));

  ASSERT_EQ(Mikpanel("import wide.png fit.CRT --fit"), 0) << err_;
  const std::vector<std::uint8_t> cut = Bytes("fit.CRT");
  EXPECT_EQ(cut.size() % 512, 0u);
  const formats::CutHeader header = formats::ReadCutHeader(cut);
  EXPECT_TRUE(formats::CutHeaderIsSound(header));
  // 900 x 300 fits 576 x 192 square pixels.
  EXPECT_EQ(header.width_less_one + 1, 576);
  EXPECT_EQ(header.rows, 192);

  ASSERT_EQ(Mikpanel("export fit.CRT fit.png"), 0) << err_;
  const platform::MonoBitmap picture = ImageFile("fit.png");
  EXPECT_EQ(picture.bits, formats::DecodeCutFile(cut)->bits);
  EXPECT_NEAR(InkShare(picture, picture.width, picture.height), 0.5, 0.02);

  ASSERT_EQ(Mikpanel("import wide.png crop.CRT --crop"), 0) << err_;
  const formats::CutHeader cropped = formats::ReadCutHeader(Bytes("crop.CRT"));
  EXPECT_EQ(cropped.width_less_one + 1, 640);
  EXPECT_EQ(cropped.rows, 192);
}

}  // namespace
