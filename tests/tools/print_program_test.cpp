// The editor prints panels headless into a printer file (or straight into mikprint), mikprint
// renders the stream, and every page's pixels are the panel magnified by MX x MY; mikpanel's
// PDF export of the same panel, read back with pdftoppm, gives the same dots.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "formats/configuration_area.h"
#include "formats/configuration_records.h"
#include "formats/panel_file.h"
#include "formats/panel_header.h"
#include "formats/panel_picture.h"
#include "platform/image_file.h"
#include "tool_folder.h"

namespace {

namespace fs = std::filesystem;
using formats::PanelFormat;
using platform::MonoBitmap;

// " DH=" + the value padded to 9 + "$".
std::array<char, 14> Field(std::string_view label, std::string_view value) {
  std::string text = " " + std::string(label) + "=" + std::string(value);
  text.resize(13, ' ');
  text += '$';
  std::array<char, 14> field;
  std::copy(text.begin(), text.end(), field.begin());
  return field;
}

formats::FieldTexts Fields(std::string_view dh, std::string_view dv, std::string_view np,
                           std::string_view hp, std::string_view vp) {
  return {Field("DH", dh),         Field("DV", dv), Field("NP", np),
          Field("NR", "27,65,12"), Field("HP", hp), Field("VP", vp)};
}

// The configurations the cases print with, beside the built-in DUPLA (ESC L, 120 x 72).
std::vector<std::uint8_t> ConfigurationFile() {
  using formats::AddConfiguration;
  using formats::NormalisedName;
  formats::ConfigurationArea area = formats::BuiltInConfigurationArea();
  AddConfiguration(area, NormalisedName("HP-LASERJET"),
                   Fields("27,76", "27,65,8", "960", "120", "72"));
  // ESC * 1 (120 dots per inch) in strips of 480 dots.
  AddConfiguration(area, NormalisedName("ESTREITA"),
                   Fields("27,42,1", "27,65,8", "480", "120", "72"));
  // ESC Z (240 dots per inch), graphics lines of 24/216 inch.
  AddConfiguration(area, NormalisedName("FINA"), Fields("27,90", "27,51,24", "1920", "240", "72"));
  // A printer whose graphics command no ESC/P printer knows: FS G, 100 x 60 dots per inch.
  AddConfiguration(area, NormalisedName("OUTRA"), Fields("28,71", "28,65,8", "800", "100", "60"));
  std::vector<std::uint8_t> file(formats::ConfigurationFileBytes, 0);
  std::copy(area.begin(), area.end(), file.begin());
  return file;
}

// A picture that catches any shift, turn or mirror: a frame and scattered dots.
MonoBitmap TestPicture(int width, int height) {
  MonoBitmap picture = MonoBitmap::Blank(width, height);
  std::uint32_t seed = 12345;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      seed = seed * 1103515245u + 12345u;
      const bool frame = x == 0 || y == 0 || x == width - 1 || y == height - 1;
      picture.Set(x, y, frame || (seed >> 16) % 7 == 0);
    }
  }
  return picture;
}

std::vector<std::uint8_t> PanelFile(PanelFormat format, std::string_view configuration, int mx,
                                    int my, char side) {
  const int width = formats::GeometryOf(format).width_px;
  formats::PanelMemory panel;
  formats::BitmapToPanel(TestPicture(width, formats::PanelRows), width, panel.Blocks());
  formats::PanelHeader header = formats::BlankPanelHeader();
  namespace field = formats::header_field;
  std::string name(configuration);
  name.resize(field::NameBytes, ' ');
  std::copy(name.begin(), name.end(), header.begin() + field::Configuration);
  header[field::Mx] = static_cast<std::uint8_t>('0' + mx);
  header[field::Mx + 1] = ' ';
  header[field::My] = static_cast<std::uint8_t>('0' + my);
  header[field::My + 1] = ' ';
  header[field::PrintSide] = static_cast<std::uint8_t>(side);
  return formats::EncodePanelFile(panel.Blocks(), format, header);
}

// PDF pages are read back at this multiple of the dots' resolution: poppler draws a 1-bit
// picture one device pixel wider, so a dot's centre pixel is its own only from three up.
constexpr int ReadBackScale = 3;

// How a case's pages are read.
enum class Device { PrinterFile, PipeToPdf };

struct PrintCase {
  const char* name;
  PanelFormat format;
  const char* configuration;
  int mx;
  int my;
  char side;
  int strips;  // pages: one per strip
  Device device = Device::PrinterFile;
  bool with_config = false;  // mikprint --config with the panel's configuration
};

// What each configuration prints with: dots per inch across and down (a LaserJet's device
// dots), and the dots of one strip.
struct ConfigurationFacts {
  std::string_view name;
  int hp;
  int vp;
  int np;
};
constexpr ConfigurationFacts Facts[] = {
    {"DUPLA", 120, 72, 960}, {"HP-LASERJET", 300, 300, 0}, {"ESTREITA", 120, 72, 480},
    {"FINA", 240, 72, 1920}, {"OUTRA", 100, 60, 800},
};
ConfigurationFacts FactsOf(const PrintCase& c) {
  for (const ConfigurationFacts& facts : Facts) {
    if (facts.name == c.configuration) return facts;
  }
  return {};
}

// Cases show by name in test listings.
void PrintTo(const PrintCase& c, std::ostream* out) { *out << c.name; }

bool IsLaser(const PrintCase& c) { return FactsOf(c).np == 0; }

// The panel's picture on a case's pages: strip `page` at the dots' grid.
struct PagePlan {
  int first_px = 0;    // the column of the printed picture the page starts at
  int columns_px = 0;  // its columns on the page
  int left_dots = 0;   // the blank dots left of the picture
  int top_dots = 0;    // and above it
};

class PrintProgramTest : public ::testing::TestWithParam<PrintCase> {
 protected:
  void SetUp() override { folder_.Write("home/MIK.CNF", ConfigurationFile()); }

  static std::string PageFile(bool from_pdf, int page) {
    return "page-" + std::to_string(page + 1) + (from_pdf ? ".pbm" : ".png");
  }

  tools::testing::ToolFolder folder_;
};

// Compares a page with the panel: inside the plan each panel pixel is `mx` x `my` pixels of
// the page (`scale_x` x `scale_y` page pixels per dot, sampled at the dots' centres), outside
// it the page is blank. Returns the number of pixels that differ. Only whole dots count: a
// reader rounds a page of a fraction of its pixels up by a row it draws the edge's dots into.
int Differences(const MonoBitmap& page, const MonoBitmap& panel, const PagePlan& plan, int mx,
                int my, int scale_x, int scale_y, bool sideways) {
  const int width_dots = plan.columns_px * mx;
  const int height_dots = (sideways ? panel.width : panel.height) * my;
  int differences = 0;
  for (int y = 0; (y + 1) * scale_y <= page.height; ++y) {
    for (int x = 0; (x + 1) * scale_x <= page.width; ++x) {
      const int sx = x * scale_x + scale_x / 2;
      const int sy = y * scale_y + scale_y / 2;
      const int dx = x - plan.left_dots;
      const int dy = y - plan.top_dots;
      bool expected = false;
      if (dx >= 0 && dx < width_dots && dy >= 0 && dy < height_dots) {
        expected = sideways ? panel.Get(dy, panel.height - 1 - (plan.first_px + dx))
                            : panel.Get(plan.first_px + dx / mx, dy / my);
      }
      if (page.Get(sx, sy) != expected) ++differences;
    }
  }
  return differences;
}

TEST_P(PrintProgramTest, EveryPageIsThePanelMagnifiedDotForDot) {
  const PrintCase& c = GetParam();
  folder_.Write("P.PNL", PanelFile(c.format, c.configuration, c.mx, c.my, c.side));
  std::string keys = "Enter\nF5 p l s Esc \"P\" Enter\nF6 i p Enter Enter Enter Enter\n";
  for (int strip = 1; strip < c.strips; ++strip) keys += "S\n";
  folder_.Write("keys.txt", std::vector<std::uint8_t>(keys.begin(), keys.end()));
  const bool pipe = c.device == Device::PipeToPdf;
  // On continuous paper every strip is a page of its own.
  const std::string printer =
      pipe ? "MIK_PRINTER='|mikprint --paper continuous -o piped.pdf' " : "";
  ASSERT_EQ(folder_.Run(printer + "mik2d --headless --keys keys.txt >output.txt 2>&1"), 0);

  const bool laser = IsLaser(c);
  const bool sideways = c.side == 'S' && !laser;
  const int width_px = formats::GeometryOf(c.format).width_px;
  const MonoBitmap panel = TestPicture(width_px, formats::PanelRows);
  const ConfigurationFacts facts = FactsOf(c);
  const int hp = facts.hp;
  const int vp = facts.vp;
  const int mx = sideways ? 1 : c.mx;
  const int my = sideways ? 1 : c.my;
  const int scale = pipe ? ReadBackScale : 1;
  if (pipe) {
    ASSERT_EQ(folder_.Run("pdftoppm -mono -rx " + std::to_string(hp * scale) + " -ry " +
                          std::to_string(vp * scale) + " piped.pdf page >pdftoppm.txt 2>&1"),
              0);
  } else {
    const std::string config = c.with_config ? std::string(" --config ") + c.configuration : "";
    ASSERT_EQ(folder_.Run("mikprint" + config +
                          " --paper continuous PRINTER.PRN -o page-%d.png 2>err.txt"),
              0)
        << folder_.Text("err.txt");
  }

  const int strip_px =
      c.strips == 1 ? (sideways ? panel.height : width_px) : facts.np / (8 * c.mx) * 8;
  int first_px = 0;
  for (int page = 0; page < c.strips; ++page) {
    SCOPED_TRACE("page " + std::to_string(page + 1));
    const std::string file = PageFile(pipe, page);
    ASSERT_TRUE(fs::exists(folder_.Path(file)));
    const MonoBitmap picture = folder_.Picture(file);
    PagePlan plan;
    plan.first_px = first_px;
    plan.columns_px = std::min(strip_px, (sideways ? panel.height : width_px) - first_px);
    // The LaserJet's raster starts one line (1/6 inch) down.
    plan.top_dots = laser ? 50 : 0;
    EXPECT_EQ(Differences(picture, panel, plan, mx, my, scale, scale, sideways), 0);
    first_px += plan.columns_px;
  }
  EXPECT_FALSE(fs::exists(folder_.Path(PageFile(pipe, c.strips))));
}

// pdftoppm at three times the dots' resolution (a 1-bit picture comes out one device pixel
// wider, on either side, so dots are sampled at their centres) reads mikpanel's PDF of the panel
// back as its dots.
TEST_P(PrintProgramTest, ExportedPdfHoldsTheSameDots) {
  const PrintCase& c = GetParam();
  const bool laser = IsLaser(c);
  const bool sideways = c.side == 'S' && !laser;
  const int mx = sideways ? 1 : c.mx;
  const int my = sideways ? 1 : c.my;
  const ConfigurationFacts facts = FactsOf(c);
  const int width_px = formats::GeometryOf(c.format).width_px;
  const double width_in = (sideways ? formats::PanelRows : width_px) * mx / double(facts.hp);
  const double height_in = (sideways ? width_px : formats::PanelRows) * my / double(facts.vp);
  // A3 within its 10 mm margins, either way round; a larger picture is tiled at true size, and
  // the first sheet shows its top-left part.
  const bool tiled = std::min(width_in, height_in) > 10.9 || std::max(width_in, height_in) > 15.7;
  folder_.Write("P.PNL", PanelFile(c.format, c.configuration, c.mx, c.my, c.side));
  ASSERT_EQ(folder_.Run(std::string("mikpanel export P.PNL p.pdf --paper a3") +
                        (tiled ? " --tile" : "") + " 2>err.txt"),
            0);
  // The corner: the 10 mm margin rounded up to whole panel pixels.
  const auto corner = [](int dots_per_inch, int magnification) {
    return static_cast<int>(std::ceil(10 / 25.4 * dots_per_inch / magnification - 1e-9)) *
           magnification;
  };
  const int left_dots = corner(facts.hp, mx);
  const int top_dots = corner(facts.vp, my);
  int shown_x_px = sideways ? formats::PanelRows : width_px;
  int shown_y_px = sideways ? width_px : formats::PanelRows;
  if (tiled) {
    // What surely shows on the first sheet: its size less the margins and a pixel.
    ASSERT_EQ(folder_.Run("pdfinfo -f 1 -l 1 p.pdf >info.txt"), 0);
    const std::string info = folder_.Text("info.txt");
    double sheet_w = 0;
    double sheet_h = 0;
    ASSERT_EQ(std::sscanf(info.c_str() + info.find("Page    1 size:"), "Page    1 size: %lf x %lf",
                          &sheet_w, &sheet_h),
              2);
    const auto fits = [](double sheet_pt, int dots_per_inch, int magnification) {
      return static_cast<int>((sheet_pt / 72 - 2 * 10 / 25.4) * dots_per_inch / magnification) - 1;
    };
    shown_x_px = std::min(shown_x_px, fits(sheet_w, facts.hp, mx));
    shown_y_px = std::min(shown_y_px, fits(sheet_h, facts.vp, my));
  }
  // Only the picture's part of the sheet is read back: from its corner, what shows of it.
  PagePlan plan;
  plan.columns_px = shown_x_px;
  ASSERT_EQ(folder_.Run("pdftoppm -f 1 -l 1 -mono -rx " + std::to_string(ReadBackScale * facts.hp) +
                        " -ry " + std::to_string(ReadBackScale * facts.vp) + " -x " +
                        std::to_string(ReadBackScale * left_dots) + " -y " +
                        std::to_string(ReadBackScale * top_dots) + " -W " +
                        std::to_string(ReadBackScale * shown_x_px * mx) + " -H " +
                        std::to_string(ReadBackScale * shown_y_px * my) +
                        " p.pdf page >pdftoppm.txt 2>&1"),
            0);
  ASSERT_TRUE(fs::exists(folder_.Path("page-1.pbm")));
  const MonoBitmap page = folder_.Picture("page-1.pbm");
  EXPECT_EQ(page.width, ReadBackScale * shown_x_px * mx);
  const MonoBitmap panel = TestPicture(width_px, formats::PanelRows);
  EXPECT_EQ(Differences(page, panel, plan, mx, my, ReadBackScale, ReadBackScale, sideways), 0);
  ASSERT_EQ(folder_.Run("pdfinfo p.pdf >info.txt"), 0);
  EXPECT_EQ(folder_.Text("info.txt").find("Pages:           1\n") != std::string::npos, !tiled);
}

INSTANTIATE_TEST_SUITE_P(
    Configurations, PrintProgramTest,
    ::testing::Values(PrintCase{"BuiltIn", PanelFormat::Columns80, "DUPLA", 1, 1, 'N', 1},
                      PrintCase{"BuiltInIntoMikprintsPipe", PanelFormat::Columns80, "DUPLA", 1, 1,
                                'N', 1, Device::PipeToPdf},
                      PrintCase{"WidePanelInTwoStrips", PanelFormat::Columns132, "DUPLA", 1, 1, 'N',
                                2},
                      PrintCase{"Sideways", PanelFormat::Columns80, "DUPLA", 2, 3, 'S', 1},
                      PrintCase{"BitImageStarWithMagnification", PanelFormat::Columns80, "ESTREITA",
                                2, 3, 'N', 4},
                      PrintCase{"QuadrupleDensity", PanelFormat::Laser, "FINA", 2, 1, 'N', 2},
                      PrintCase{"OwnCommandsThroughConfig", PanelFormat::Columns80, "OUTRA", 1, 2,
                                'N', 2, Device::PrinterFile, true},
                      PrintCase{"Laser300", PanelFormat::Columns80, "HP-LASERJET", 1, 1, 'N', 1},
                      PrintCase{"Laser150", PanelFormat::Columns80, "HP-LASERJET", 2, 2, 'N', 1},
                      PrintCase{"Laser100", PanelFormat::Columns80, "HP-LASERJET", 3, 3, 'N', 1},
                      PrintCase{"Laser150UnequalIntoPipe", PanelFormat::Columns80, "HP-LASERJET", 2,
                                4, 'S', 1, Device::PipeToPdf}),
    [](const ::testing::TestParamInfo<PrintCase>& param) { return std::string(param.param.name); });

}  // namespace
