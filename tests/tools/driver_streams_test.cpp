// Streams nobody here wrote: Ghostscript's own printer drivers print a small drawing, and each
// stream read by the interpreter must put the drawing's ink where Ghostscript's own raster of the
// same drawing at the same resolution has it. Skipped, with a note, where gs is not installed.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "platform/image_file.h"
#include "tests/fixtures/temp_folder.h"
#include "tools/mikprint/page_raster.h"
#include "tools/mikprint/stream_interpreter.h"

namespace tools::mikprint {
namespace {

namespace fs = std::filesystem;

// Four inches by three: diagonals, a circle, a filled box, a framed one and a short word, all
// at least 3/4 inch inside the edges, where every driver's printer reaches.
constexpr const char* Drawing = R"(%!PS
<< /PageSize [288 216] >> setpagedevice
2 setlinewidth
54 54 moveto 234 162 lineto stroke
54 162 moveto 234 54 lineto stroke
144 108 45 0 360 arc stroke
64 64 40 30 rectfill
184 122 45 36 rectstroke
/Helvetica-Bold findfont 18 scalefont setfont 150 60 moveto (MIK) show
showpage
)";

// Whether Ghostscript answers, asked for its version (read here, not written anywhere).
bool GhostscriptInstalled() {
  std::FILE* answer = popen("gs --version 2>&1", "r");
  if (answer == nullptr) return false;
  char ignored[256];
  while (std::fgets(ignored, sizeof ignored, answer) != nullptr) {
  }
  const int status = pclose(answer);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Ghostscript renders the drawing in `folder` with `device` and its options into `output`.
bool Ghostscript(const fs::path& folder, const std::string& device, const std::string& options,
                 const std::string& output) {
  const std::string command = "cd '" + folder.string() +
                              "' && gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=" + device + " " +
                              options + " -sOutputFile=" + output + " drawing.ps >gs.txt 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::int64_t InkOf(const platform::MonoBitmap& picture) {
  std::int64_t ink = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) ink += picture.Get(x, y);
  }
  return ink;
}

// The first inked row and column: a driver leaves out the margins a printer cannot reach, so
// its page may sit that far from the reference's corner.
struct Corner {
  int x = 0;
  int y = 0;
};
Corner InkCorner(const platform::MonoBitmap& picture) {
  Corner corner{picture.width, picture.height};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (!picture.Get(x, y)) continue;
      corner.x = std::min(corner.x, x);
      corner.y = std::min(corner.y, y);
    }
  }
  return corner;
}

// How the printed page meets the reference: its ink against the reference's, and the share of
// the reference's ink it covers, with the two inks' corners laid on each other (give or take
// a pixel). Within the page every dot must be in place.
struct Match {
  double ink = 0;
  double overlap = 0;
};

Match Compare(const platform::MonoBitmap& printed, const platform::MonoBitmap& reference) {
  const std::int64_t reference_ink = InkOf(reference);
  if (reference_ink == 0) return {};
  const Corner from = InkCorner(printed);
  const Corner to = InkCorner(reference);
  std::int64_t best_covered = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      std::int64_t covered = 0;
      for (int y = 0; y < printed.height; ++y) {
        for (int x = 0; x < printed.width; ++x) {
          const int rx = x - from.x + to.x + dx;
          const int ry = y - from.y + to.y + dy;
          covered += printed.Get(x, y) && rx >= 0 && ry >= 0 && rx < reference.width &&
                     ry < reference.height && reference.Get(rx, ry);
        }
      }
      best_covered = std::max(best_covered, covered);
    }
  }
  return {static_cast<double>(InkOf(printed)) / static_cast<double>(reference_ink),
          static_cast<double>(best_covered) / static_cast<double>(reference_ink)};
}

// The reference at the page picture's grid: each pixel repeated where the grid is finer.
platform::MonoBitmap Magnified(const platform::MonoBitmap& picture, int across, int down) {
  platform::MonoBitmap larger =
      platform::MonoBitmap::Blank(picture.width * across, picture.height * down);
  for (int y = 0; y < larger.height; ++y) {
    for (int x = 0; x < larger.width; ++x) larger.Set(x, y, picture.Get(x / across, y / down));
  }
  return larger;
}

// The picture a quarter turn anticlockwise.
platform::MonoBitmap Turned(const platform::MonoBitmap& picture) {
  platform::MonoBitmap turned = platform::MonoBitmap::Blank(picture.height, picture.width);
  for (int y = 0; y < turned.height; ++y) {
    for (int x = 0; x < turned.width; ++x) {
      turned.Set(x, y, picture.Get(picture.width - 1 - y, x));
    }
  }
  return turned;
}

struct Driver {
  const char* device;
  const char* options;
  int dots_per_inch_x;  // the driver's resolution, and the reference's
  int dots_per_inch_y;
  int grid_x;  // the page picture's pixels per inch
  int grid_y;
  // The driver's raster is Ghostscript's own, dot for dot; the others are drawn from a
  // margin that is no whole number of dots, so the edges of lines fall differently.
  bool same_raster;
  // The driver turns a landscape page a quarter turn itself and prints it upright.
  bool turned = false;
};

const Driver Drivers[] = {
    {"epson", "", 120, 72, 120, 72, false},
    {"epson", "", 240, 72, 240, 72, false},
    {"eps9high", "", 240, 216, 240, 216, true},
    // IBM Proprinter and Okidata IBM-mode drivers: the same bit images after a set-up of their own.
    {"ibmpro", "", 240, 72, 240, 72, true},
    {"okiibm", "", 120, 72, 120, 72, true},
    {"laserjet", "", 300, 300, 300, 300, true},
    {"ljetplus", "", 300, 300, 300, 300, true},
    {"ljet2p", "", 300, 300, 300, 300, true},
    {"ljet3", "", 300, 300, 300, 300, true},
    {"ljet4", "", 150, 150, 300, 300, true},
    {"ljet4", "", 300, 300, 300, 300, true},
    {"ljet4", "", 600, 600, 600, 600, true},
    {"ljet4pjl", "", 300, 300, 300, 300, true},
    {"deskjet", "", 300, 300, 300, 300, false},
    {"djet500", "", 300, 300, 300, 300, false},
    // The DeskJet 500C and later in black only, with replacement delta rows.
    {"cdjmono", "", 300, 300, 300, 300, false},
    // The generic DeskJet driver, with replacement delta rows.
    {"pcl3", "-dCompressionMethod=9", 300, 300, 300, 300, false, true},
};

std::string ResolutionOf(const Driver& driver) {
  return std::to_string(driver.dots_per_inch_x) + "x" + std::to_string(driver.dots_per_inch_y);
}

void PrintTo(const Driver& driver, std::ostream* out) {
  *out << driver.device << " " << ResolutionOf(driver) << " " << driver.options;
}

class DriverStreamsTest : public ::testing::TestWithParam<Driver> {};

TEST_P(DriverStreamsTest, TheDrawingPrintsWhereGhostscriptsRasterHasIt) {
  if (!GhostscriptInstalled()) GTEST_SKIP() << "gs is not installed: no driver streams to read";
  const Driver& driver = GetParam();
  const test_fixtures::TempFolder folder("mik_driver_test");
  std::ofstream(folder.root() / "drawing.ps") << Drawing;
  const std::string r = "-r" + ResolutionOf(driver);
  ASSERT_TRUE(Ghostscript(folder.root(), driver.device, r + " " + driver.options, "page.prn"));
  ASSERT_TRUE(Ghostscript(folder.root(), "pbmraw", r, "page.pbm"));

  const InterpretedStream interpreted =
      InterpretPrinterStream(ReadBytes(folder.root() / "page.prn"), {});
  ASSERT_EQ(interpreted.paper.pages.size(), 1u);
  const PageGrid grid = GridOf(interpreted.paper);
  ASSERT_EQ(grid.x, driver.grid_x);
  ASSERT_EQ(grid.y, driver.grid_y);
  const platform::MonoBitmap printed = RasterizePage(interpreted.paper, 0, grid);
  platform::ImageReadResult reference = platform::ReadImageFile(folder.root() / "page.pbm");
  ASSERT_EQ(reference.error, "");
  if (driver.turned) reference.picture = Turned(reference.picture);
  const Match match = Compare(printed, Magnified(reference.picture, grid.x / driver.dots_per_inch_x,
                                                 grid.y / driver.dots_per_inch_y));

  std::printf("%s %s %s: ink %.1f %%, overlap %.1f %%, %d skipped\n", driver.device,
              ResolutionOf(driver).c_str(), driver.options, 100 * match.ink, 100 * match.overlap,
              interpreted.skipped.unknown_sequences);
  const double tolerance = driver.same_raster ? 0.001 : 0.03;
  EXPECT_GE(match.overlap, 1 - tolerance);
  EXPECT_NEAR(match.ink, 1, tolerance);
}

INSTANTIATE_TEST_SUITE_P(Ghostscript, DriverStreamsTest, ::testing::ValuesIn(Drivers),
                         [](const ::testing::TestParamInfo<Driver>& tried) {
                           std::string name =
                               std::string(tried.param.device) + "_" + ResolutionOf(tried.param);
                           if (*tried.param.options != '\0') name += "_compressed";
                           return name;
                         });

}  // namespace
}  // namespace tools::mikprint
