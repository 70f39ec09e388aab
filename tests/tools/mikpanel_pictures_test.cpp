// mikpanel's pictures in and out, run as a user runs it: grey PNGs dithered and fitted into
// panels and cuts, and panels traced into SVG, DXF and PDF or exported in the print's shape;
// the files read back with the tools people open them with (rsvg-convert, pdftoppm).

#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "formats/cut_picture.h"
#include "formats/cut_record.h"
#include "formats/panel_file.h"
#include "formats/panel_picture.h"
#include "platform/image_file.h"

namespace {

namespace fs = std::filesystem;
using formats::PanelFormat;

// What mikpanel makes of the files in a temporary folder of its own, run there with only the
// system on PATH, so that only the built-in printer configuration is found.
class MikpanelPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "mikpanel_pictures.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Path(const std::string& name) const { return dir_ / name; }

  // Runs a command line in the folder, standard error into `err_`; its exit status.
  int Run(const std::string& command) {
    const std::string line = "cd '" + dir_.string() + "' && (PATH=/usr/bin:/bin " + command +
                             ") 2>'" + Path(".err").string() + "' >/dev/null";
    const int status = std::system(line.c_str());
    std::ifstream in(Path(".err"));
    err_ = std::string(std::istreambuf_iterator<char>(in), {});
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  int Mikpanel(const std::string& arguments) {
    return Run(std::string("'") + MIKPANEL + "' " + arguments);
  }

  std::vector<std::uint8_t> Bytes(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  std::string Text(const std::string& name) const {
    const std::vector<std::uint8_t> bytes = Bytes(name);
    return std::string(bytes.begin(), bytes.end());
  }
  void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream(Path(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  // The panel file's picture, its format's width x 768.
  platform::MonoBitmap PanelPicture(const std::string& name) const {
    formats::PanelMemory panel;
    const formats::PanelReadResult read = formats::DecodePanelFile(Bytes(name), panel.Blocks());
    EXPECT_EQ(read.end, formats::PanelReadEnd::AllRows) << name;
    return formats::PanelToBitmap(panel.Blocks(), formats::GeometryOf(*read.format).width_px);
  }

  platform::MonoBitmap ImageFile(const std::string& name) const {
    platform::ImageReadResult read = platform::ReadImageFile(Path(name));
    EXPECT_EQ(read.error, "") << name;
    return std::move(read.picture);
  }

  void WritePanel(const std::string& name, const platform::MonoBitmap& picture, PanelFormat format,
                  formats::PanelHeader header = formats::BlankPanelHeader()) const {
    formats::PanelMemory panel;
    formats::BitmapToPanel(picture, formats::GeometryOf(format).width_px, panel.Blocks());
    Write(name, formats::EncodePanelFile(panel.Blocks(), format, header));
  }

  fs::path dir_;
  std::string err_;
};

// A PNG written with libpng's simplified writer from 8-bit RGBA pixels, in `format`.
std::vector<std::uint8_t> PngOf(int width, int height, const std::vector<std::uint8_t>& rgba,
                                png_uint_32 format) {
  // The simplified writer takes the pixels in the format it writes: convert from RGBA.
  const bool linear = (format & PNG_FORMAT_FLAG_LINEAR) != 0;
  const int channels = PNG_IMAGE_SAMPLE_CHANNELS(format);
  std::vector<std::uint16_t> wide;
  std::vector<std::uint8_t> narrow;
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    const std::uint8_t grey = static_cast<std::uint8_t>((rgba[i] + rgba[i + 1] + rgba[i + 2]) / 3);
    // Without alpha, what shows over white paper.
    const auto over_white = [&](std::uint8_t value) {
      return static_cast<std::uint8_t>((value * rgba[i + 3] + 255 * (255 - rgba[i + 3])) / 255);
    };
    std::vector<std::uint8_t> sample;
    if (channels == 1) sample = {over_white(grey)};
    if (channels == 2) sample = {grey, rgba[i + 3]};
    if (channels == 3)
      sample = {over_white(rgba[i]), over_white(rgba[i + 1]), over_white(rgba[i + 2])};
    if (channels == 4) sample = {rgba[i], rgba[i + 1], rgba[i + 2]};
    if (channels == 4) sample.push_back(rgba[i + 3]);
    for (const std::uint8_t value : sample) {
      // Linear 16-bit samples: sRGB levels taken back to light, as the writer expects.
      const double light = std::pow(value / 255.0, 2.2);
      wide.push_back(static_cast<std::uint16_t>(std::lround(light * 65535)));
      narrow.push_back(value);
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = format;
  png_alloc_size_t size = 0;
  const void* pixels = linear ? static_cast<const void*>(wide.data()) : narrow.data();
  EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr));
  std::vector<std::uint8_t> bytes(size);
  EXPECT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, nullptr));
  bytes.resize(size);
  return bytes;
}

// RGBA pixels of a picture filled by `level(x, y)` (grey), opaque.
template <typename Level>
std::vector<std::uint8_t> GreyPixels(int width, int height, Level level) {
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t grey = level(x, y);
      rgba.insert(rgba.end(), {grey, grey, grey, 255});
    }
  }
  return rgba;
}

struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

Box InkBox(const platform::MonoBitmap& picture) {
  Box box;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (!picture.Get(x, y)) continue;
      box.left = std::min(box.left, x), box.right = std::max(box.right, x);
      box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

double InkShare(const platform::MonoBitmap& picture, int width, int height) {
  int ink = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) ink += picture.Get(x, y);
  }
  return static_cast<double>(ink) / (width * height);
}

// Pixels of `a` (moved by dx, dy) with no pixel of `b` within one pixel around them.
int StrayPixels(const platform::MonoBitmap& a, const platform::MonoBitmap& b, int dx = 0,
                int dy = 0) {
  int stray = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (!a.Get(x, y)) continue;
      bool near = false;
      for (int ny = y + dy - 1; ny <= y + dy + 1 && !near; ++ny) {
        for (int nx = x + dx - 1; nx <= x + dx + 1 && !near; ++nx) {
          near = nx >= 0 && ny >= 0 && nx < b.width && ny < b.height && b.Get(nx, ny);
        }
      }
      stray += !near;
    }
  }
  return stray;
}

// A drawing's kinds of ink: a frame, thin lines across, down and slanted, a circle of one
// pixel's weight, a filled disc with a hole, lone dots and a block of text-like specks.
platform::MonoBitmap DrawingPicture(int width, int height) {
  platform::MonoBitmap picture = platform::MonoBitmap::Blank(width, height);
  for (int x = 0; x < width; ++x) picture.Set(x, 0, true), picture.Set(x, height - 1, true);
  for (int y = 0; y < height; ++y) picture.Set(0, y, true), picture.Set(width - 1, y, true);
  for (int x = 20; x < 400; ++x) picture.Set(x, 40, true), picture.Set(x, 20 + x / 3, true);
  for (int y = 60; y < 300; ++y) picture.Set(420, y, true);
  for (int t = 0; t < 2000; ++t) {
    const double a = t * 2 * M_PI / 2000;
    picture.Set(600 + static_cast<int>(std::lround(120 * std::cos(a))),
                300 + static_cast<int>(std::lround(120 * std::sin(a))), true);
  }
  for (int y = 450; y < 650; ++y) {
    for (int x = 100; x < 300; ++x) {
      const double r = std::hypot(x - 200, y - 550);
      if (r < 100 && r > 30) picture.Set(x, y, true);
    }
  }
  for (int i = 0; i < 20; ++i) picture.Set(700 + 7 * i, 600 + (i % 3) * 5, true);
  for (int y = 500; y < 540; ++y) {
    for (int x = 400; x < 600; ++x) {
      if ((x * 7 + y * 13) % 5 == 0 && (x / 6 + y / 9) % 2) picture.Set(x, y, true);
    }
  }
  return picture;
}

// --- into the drawing --------------------------------------------------------------------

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

// --- out of the drawing ------------------------------------------------------------------

// Read back by rsvg-convert at a panel pixel a pixel, the outlines cover the ink within one.
TEST_F(MikpanelPicturesTest, SvgIsTheInkAsOutlinesAtThePrintedSize) {
  const platform::MonoBitmap drawing = DrawingPicture(960, 768);
  WritePanel("a.PNL", drawing, PanelFormat::Columns80);
  ASSERT_EQ(Mikpanel("export a.PNL a.svg"), 0) << err_;
  const std::string svg = Text("a.svg");
  // 960 pixels at 120 to the inch, 768 rows at 72.
  EXPECT_NE(svg.find("width=\"203.2mm\" height=\"270.933mm\""), std::string::npos)
      << svg.substr(0, 300);
  EXPECT_EQ(svg.find("<image"), std::string::npos);

  ASSERT_EQ(Run("rsvg-convert --width 960 --height 768 --background-color white a.svg -o back.png"),
            0)
      << err_;
  const platform::MonoBitmap back = ImageFile("back.png");
  ASSERT_EQ(back.width, 960);
  ASSERT_EQ(back.height, 768);
  EXPECT_EQ(StrayPixels(drawing, back), 0) << "ink the outlines leave out";
  EXPECT_EQ(StrayPixels(back, drawing), 0) << "outlines beyond the ink";
}

TEST_F(MikpanelPicturesTest, DxfHoldsAClosedPolylineAroundEachPatchOfInk) {
  platform::MonoBitmap picture = platform::MonoBitmap::Blank(960, 768);
  for (int y = 100; y < 110; ++y) {
    for (int x = 120; x < 240; ++x) picture.Set(x, y, true);  // 1 x 10/72 inch, 25.4 mm wide
  }
  picture.Set(900, 700, true);
  WritePanel("a.PNL", picture, PanelFormat::Columns80);
  ASSERT_EQ(Mikpanel("export a.PNL a.dxf"), 0) << err_;
  std::istringstream in(Text("a.dxf"));
  std::string code, value;
  // Each polyline's extent across.
  std::vector<std::pair<double, double>> spans;
  std::string last_code;
  while (std::getline(in, code) && std::getline(in, value)) {
    if (code == "0" && value == "POLYLINE") spans.emplace_back(1e9, -1e9);
    if (code == "70" && last_code == "POLYLINE") {
      EXPECT_EQ(value, "1");  // closed
    }
    if (code == "10" && last_code == "VERTEX") {
      spans.back().first = std::min(spans.back().first, std::stod(value));
      spans.back().second = std::max(spans.back().second, std::stod(value));
    }
    if (code == "0") last_code = value;
  }
  EXPECT_EQ(value, "EOF");
  ASSERT_EQ(spans.size(), 2u);
  std::vector<double> widths{spans[0].second - spans[0].first, spans[1].second - spans[1].first};
  std::sort(widths.begin(), widths.end());
  EXPECT_NEAR(widths[0], 25.4 / 120, 0.1);  // the dot, a pixel of 1/120 inch
  EXPECT_NEAR(widths[1], 25.4, 0.1);
  EXPECT_NEAR(std::max(spans[0].first, spans[1].first), 25.4 * 900 / 120, 0.2);
}

// Square pixels at the print's resolution, the higher of HP and VP, set in the PNG's pHYs.
TEST_F(MikpanelPicturesTest, PngInThePrintsShapeHasItsSizeAndResolution) {
  platform::MonoBitmap picture = platform::MonoBitmap::Blank(960, 768);
  picture.Set(0, 0, true);
  picture.Set(959, 767, true);
  formats::PanelHeader magnified = formats::BlankPanelHeader();
  std::memcpy(magnified.data() + formats::header_field::Mx, "2 3 ", 4);
  formats::PanelHeader sideways = magnified;
  sideways[formats::header_field::PrintSide] = 'S';
  struct Case {
    const char* name;
    formats::PanelHeader header;
    const char* aspect;
    int width, height;
    std::optional<std::uint32_t> per_metre;
  } const cases[] = {
      // 120 x 72 dots per inch: each pixel 1 x 5/3 dots of 1/120 inch.
      {"plain", formats::BlankPanelHeader(), "print", 960, 1280, 4724},
      // MX 2, MY 3: each pixel 2 x 3 dots, 2 x 5 of 1/120 inch.
      {"magnified", magnified, "print", 1920, 3840, 4724},
      // Sideways: turned, and not magnified.
      {"sideways", sideways, "print", 768, 1600, 4724},
      // The screen's pixels are 5/12 as wide as tall.
      {"screen", magnified, "screen", 960, 1843, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::string panel = std::string(c.name) + ".PNL", png = std::string(c.name) + ".png";
    WritePanel(panel, picture, PanelFormat::Columns80, c.header);
    ASSERT_EQ(Mikpanel("export " + panel + " " + png + " --aspect " + c.aspect), 0) << err_;
    const std::vector<std::uint8_t> bytes = Bytes(png);
    const auto word = [&](std::size_t at) {
      return std::uint32_t{bytes[at]} << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 |
             bytes[at + 3];
    };
    EXPECT_EQ(word(16), static_cast<std::uint32_t>(c.width)) << c.name;  // IHDR width
    EXPECT_EQ(word(20), static_cast<std::uint32_t>(c.height)) << c.name;
    const std::string text(bytes.begin(), bytes.end());
    const std::size_t phys = text.find("pHYs");
    if (c.per_metre) {
      ASSERT_NE(phys, std::string::npos) << c.name;
      EXPECT_EQ(word(phys + 4), *c.per_metre) << c.name;
      EXPECT_EQ(word(phys + 8), *c.per_metre) << c.name;
      EXPECT_EQ(bytes[phys + 12], 1) << c.name;  // per metre
    } else {
      EXPECT_EQ(phys, std::string::npos) << c.name;
    }
    // The corner pixels land in the corners, whole blocks of them.
    const platform::MonoBitmap back = ImageFile(png);
    const Box box = InkBox(back);
    EXPECT_EQ(box.left, 0) << c.name;
    EXPECT_EQ(box.top, 0) << c.name;
    EXPECT_EQ(box.right, c.width - 1) << c.name;
    EXPECT_EQ(box.bottom, c.height - 1) << c.name;
  }
  // Without --aspect: one pixel a panel pixel, as always.
  ASSERT_EQ(Mikpanel("export plain.PNL same.png"), 0) << err_;
  EXPECT_EQ(ImageFile("same.png").bits, picture.bits);
}

// The same outlines in a PDF laid on paper as the pixel PDF: read back by pdftoppm at the
// print's own dots, the ink is the panel's within a pixel, and the PDF holds no picture.
TEST_F(MikpanelPicturesTest, VectorPdfHoldsTheOutlinesWhereThePixelsWouldPrint) {
  const platform::MonoBitmap drawing = DrawingPicture(960, 768);
  WritePanel("a.PNL", drawing, PanelFormat::Columns80);
  ASSERT_EQ(Mikpanel("export a.PNL a.pdf --vector --paper a3"), 0) << err_;
  ASSERT_EQ(Run("pdfimages -list a.pdf > images.txt"), 0) << err_;
  std::istringstream images(Text("images.txt"));
  int lines = 0;
  for (std::string line; std::getline(images, line);) ++lines;
  EXPECT_EQ(lines, 2) << Text("images.txt");  // the list's heading only
  ASSERT_EQ(Run("pdftoppm -rx 120 -ry 72 -mono -singlefile a.pdf back"), 0) << err_;
  platform::ImageReadResult back = platform::ReadImageFile(Path("back.pbm"));
  ASSERT_EQ(back.error, "");
  const Box on_page = InkBox(back.picture);
  const Box in_panel = InkBox(drawing);
  EXPECT_NEAR(on_page.Width(), in_panel.Width(), 1);
  EXPECT_NEAR(on_page.Height(), in_panel.Height(), 1);
  const int dx = on_page.left - in_panel.left, dy = on_page.top - in_panel.top;
  EXPECT_EQ(StrayPixels(drawing, back.picture, dx, dy), 0);
  EXPECT_EQ(StrayPixels(back.picture, drawing, -dx, -dy), 0);
}

TEST_F(MikpanelPicturesTest, OptionsOutOfPlaceAreRefused) {
  WritePanel("a.PNL", platform::MonoBitmap::Blank(8, 8), PanelFormat::Columns80);
  Write("cut.CRT", formats::EncodeCutFile(platform::MonoBitmap::Blank(8, 8)));
  Write("p.png", PngOf(4, 4, GreyPixels(4, 4, [](int, int) { return 0; }), PNG_FORMAT_GRAY));
  struct Case {
    const char* arguments;
    int status;
    const char* says;
  } const cases[] = {
      {"import p.png o.PNL --dither ordered", 2, "--dither must be"},
      {"import p.png o.PNL --dither", 2, "--dither needs a value"},
      {"import p.png o.PNL --threshold 257", 2, "--threshold must be"},
      {"import p.png o.PNL --threshold -1", 2, "--threshold must be"},
      {"import p.png o.PNL --aspect round", 2, "--aspect must be screen, print or square"},
      {"export a.PNL o.png --aspect square", 2, "--aspect must be print or screen"},
      {"export a.PNL o.svg --aspect print", 1, "--aspect is for PNG and PBM"},
      {"export a.PNL o.png --vector", 1, "--vector is for PDF"},
      {"export a.PNL o.PNG --fit", 2, "not known"},
      {"export cut.CRT o.svg", 1, "a cut file exports only to PNG or PBM"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Mikpanel(c.arguments), c.status) << c.arguments;
    EXPECT_NE(err_.find(c.says), std::string::npos) << c.arguments << ": " << err_;
    EXPECT_FALSE(fs::exists(Path("o.PNL")) || fs::exists(Path("o.png")) ||
                 fs::exists(Path("o.svg")))
        << c.arguments;
  }
  // An empty or damaged cut file is not a picture.
  Write("empty.CRT", std::vector<std::uint8_t>(512));
  EXPECT_EQ(Mikpanel("export empty.CRT o.png"), 1);
  EXPECT_NE(err_.find("not a cut file"), std::string::npos) << err_;
}

}  // namespace
