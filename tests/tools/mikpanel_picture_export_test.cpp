// mikpanel's pictures out of the drawing run as a user runs it: panels traced into SVG, DXF and
// PDF, or exported in the print's shape, read back with the tools people open them with
// (rsvg-convert, pdftoppm); and the options of both ways refused where they do not belong.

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
      {"import p.png o.CUT", 1, "o.CUT: the editor's cut files end in .CRT"},
      {"export cut.cut o.png", 1, "cut.cut: the editor's cut files end in .CRT"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Mikpanel(c.arguments), c.status) << c.arguments;
    EXPECT_NE(err_.find(c.says), std::string::npos) << c.arguments << ": " << err_;
    EXPECT_FALSE(fs::exists(Path("o.PNL")) || fs::exists(Path("o.png")) ||
                 fs::exists(Path("o.svg")) || fs::exists(Path("o.CUT")))
        << c.arguments;
  }
  // An empty or damaged cut file is not a picture.
  Write("empty.CRT", std::vector<std::uint8_t>(512));
  EXPECT_EQ(Mikpanel("export empty.CRT o.png"), 1);
  EXPECT_NE(err_.find("not a cut file"), std::string::npos) << err_;
}

}  // namespace
