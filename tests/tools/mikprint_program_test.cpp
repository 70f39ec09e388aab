// mikprint and mikpanel's PDF export as users run them: input from a file or standard input,
// the spooler, the paper, configuration errors, tiles; and the editor's print commands as one
// job each of a print command device.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "formats/configuration_area.h"
#include "formats/configuration_records.h"
#include "formats/panel_file.h"
#include "formats/panel_header.h"
#include "tool_folder.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t Esc = 0x1B;

// Two pages of one graphics line each, with one text byte and one unknown sequence.
const Bytes TwoPages = {Esc,  'A',  8,    'X',  Esc, '~', Esc, 'L', 2,    0,    0xFF,
                        0x81, 0x0A, 0x0D, 0x0C, Esc, 'L', 1,   0,   0x80, 0x0A, 0x0D};

// Counts newline characters, so a last line without one is not included.
int Lines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Every test starts with the two-page stream s.prn in its folder. Commands run there through a
// shell, which is why they can use redirections and relative names.
class MikprintProgramTest : public ::testing::Test {
 protected:
  void SetUp() override { folder_.Write("s.prn", TwoPages); }
  tools::testing::ToolFolder folder_;
};

// The pixels per metre a PNG's pHYs chunk records across and down; zero when it has none.
std::pair<std::uint32_t, std::uint32_t> PixelsPerMetre(const std::string& png) {
  const std::size_t at = png.find("pHYs");
  if (at == std::string::npos || at + 12 > png.size()) return {0, 0};
  const auto word = [&](std::size_t from) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
      value = value << 8 | static_cast<std::uint8_t>(png[from + i]);
    return value;
  };
  return {word(at + 4), word(at + 8)};
}

TEST_F(MikprintProgramTest, StandardInputIsReadAndUnknownBytesGiveOneWarning) {
  ASSERT_EQ(folder_.Run("mikprint --paper continuous -o 'p-%d.png' <s.prn 2>err.txt"), 0);
  const std::string err = folder_.Text("err.txt");
  EXPECT_EQ(Lines(err), 1) << err;
  EXPECT_NE(err.find("skipped 2"), std::string::npos) << err;
  const platform::MonoBitmap first = folder_.Picture("p-1.png");
  EXPECT_EQ(first.width, 2);
  EXPECT_EQ(first.height, 8);
  EXPECT_TRUE(first.Get(0, 0) && first.Get(1, 7) && !first.Get(1, 3));
  // 120 x 72 dots per inch, in pixels per metre.
  EXPECT_EQ(PixelsPerMetre(folder_.Text("p-1.png")), std::make_pair(4724u, 2835u));
  EXPECT_TRUE(fs::exists(folder_.Path("p-2.png")));
  EXPECT_FALSE(fs::exists(folder_.Path("p-3.png")));
}

TEST_F(MikprintProgramTest, OnePngOfSeveralPagesHoldsTheFirstAndSaysSo) {
  ASSERT_EQ(folder_.Run("mikprint --paper continuous s.prn -o one.png 2>err.txt"), 0);
  EXPECT_NE(folder_.Text("err.txt").find("2 pages"), std::string::npos);
  EXPECT_EQ(folder_.Picture("one.png").height, 8);
}

TEST_F(MikprintProgramTest, LpTakesThePdfOnItsStandardInputWithTheQueueAsOneArgument) {
  folder_.Write("home/lp", Bytes{});
  std::ofstream(folder_.Path("home/lp"))
      << "#!/bin/sh\necho \"$@\" >lp_args.txt\ncat >lp_input.pdf\n";
  fs::permissions(folder_.Path("home/lp"), fs::perms::owner_all);
  ASSERT_EQ(folder_.Run("mikprint --lp='sala 2' s.prn 2>err.txt"), 0) << folder_.Text("err.txt");
  EXPECT_EQ(folder_.Text("lp_args.txt"), "-s -d sala 2\n");
  EXPECT_EQ(folder_.Text("lp_input.pdf").substr(0, 5), "%PDF-");

  std::ofstream(folder_.Path("home/lp")) << "#!/bin/sh\ncat >lp_input.pdf\nexit 3\n";
  EXPECT_EQ(folder_.Run("mikprint --lp s.prn 2>err.txt"), 1);
  EXPECT_NE(folder_.Text("err.txt").find("lp failed (exit status 3)"), std::string::npos);
}

// The size in points of each page of a PDF, as pdfinfo gives it.
using PageSize = std::pair<double, double>;
std::vector<PageSize> PageSizes(const tools::testing::ToolFolder& folder, const std::string& pdf) {
  std::vector<PageSize> sizes;
  if (folder.Run("pdfinfo -f 1 -l 1000 " + pdf + " >info.txt") != 0) return sizes;
  std::istringstream info(folder.Text("info.txt"));
  for (std::string line; std::getline(info, line);) {
    PageSize size;
    int page = 0;
    if (std::sscanf(line.c_str(), "Page %d size: %lf x %lf", &page, &size.first, &size.second) ==
        3) {
      sizes.push_back(size);
    }
  }
  return sizes;
}

// Whether two pages' sizes agree within the paper's rounding to 1/10800 inch.
bool SameSizes(const std::vector<PageSize>& a, const std::vector<PageSize>& b) {
  const auto near = [](double x, double y) { return std::abs(x - y) < 0.01; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](const PageSize& p, const PageSize& q) {
           return near(p.first, q.first) && near(p.second, q.second);
         });
}

TEST_F(MikprintProgramTest, PagesAreThePaperChosenAndAsLongAsTheStreamSets) {
  // A page length of 66 lines at 1/6 inch (11 inches), one line feed, a form feed.
  folder_.Write("blank.prn", Bytes{Esc, 'C', 66, 0x0A, 0x0C});
  // One 8-dot line of 120 dots per inch, 3 inches wide, and a form feed.
  Bytes wide(4 + 360 + 1, 0x81);
  std::copy_n(Bytes{Esc, 'L', 104, 1}.begin(), 4, wide.begin());
  wide.back() = 0x0C;
  folder_.Write("wide.prn", wide);
  // A LaserJet page that asks for legal paper (8.5 x 14 inches) and prints one raster row.
  const std::string legal =
      "\x1B"
      "E\x1B&l3A\x1B*t300R\x1B*r1A\x1B*b1W\xFF\x1B*rB\x0C";
  folder_.Write("legal.prn", Bytes(legal.begin(), legal.end()));
  const struct Case {
    const char* arguments;
    std::vector<PageSize> sizes;
  } cases[] = {
      {"s.prn", {{595.276, 841.89}, {595.276, 841.89}}},  // A4 unless told
      {"s.prn --paper letter", {{612, 792}, {612, 792}}},
      {"blank.prn", {{595.276, 792}}},  // A4 wide, as long as the stream's page
      {"blank.prn --paper a3", {{841.89, 792}}},
      {"wide.prn --paper continuous", {{216, 8}}},    // the line: 3 inches by 8 pins of 1/72
      {"legal.prn", {{612, 1008}}},                   // the stream's paper over the default
      {"legal.prn --paper a4", {{595.276, 841.89}}},  // the paper loaded over the stream's
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    ASSERT_EQ(folder_.Run(std::string("mikprint -o p.pdf ") + c.arguments + " 2>err.txt"), 0)
        << folder_.Text("err.txt");
    EXPECT_TRUE(SameSizes(PageSizes(folder_, "p.pdf"), c.sizes));
    EXPECT_EQ(folder_.Run("qpdf --check p.pdf >check.txt 2>&1"), 0) << folder_.Text("check.txt");
  }
  ASSERT_EQ(folder_.Run("mikprint -o line.pdf --paper continuous wide.prn"), 0);
  EXPECT_LT(fs::file_size(folder_.Path("line.pdf")), 1000u) << "a page of one line is small";
}

// Lines of 400 columns at 120 x 72 dots per inch: a fine fill pattern (pins alternating from
// column to column), or a sparse drawing (a dot every 16 columns on one pin).
Bytes PatternLines(bool fill, int lines) {
  Bytes stream = {Esc, 'A', 8};
  for (int line = 0; line < lines; ++line) {
    const Bytes head = {Esc, 'L', 0x90, 0x01};
    stream.insert(stream.end(), head.begin(), head.end());
    for (int column = 0; column < 400; ++column) {
      const std::uint8_t pins = fill ? (column % 2 ? 0x55 : 0xAA) : (column % 16 ? 0 : 0x10);
      stream.push_back(pins);
    }
    stream.push_back(0x0D);
    stream.push_back(0x0A);
  }
  stream.push_back(0x0C);
  return stream;
}

TEST_F(MikprintProgramTest, PdfPagesReadBackAsThePngPagesWhicheverCodingTheyTake) {
  Bytes stream = PatternLines(true, 30);
  const Bytes drawing = PatternLines(false, 30);
  stream.insert(stream.end(), drawing.begin(), drawing.end());
  folder_.Write("two.prn", stream);
  ASSERT_EQ(folder_.Run("mikprint --paper continuous two.prn -o p.pdf"), 0);
  ASSERT_EQ(folder_.Run("mikprint --paper continuous two.prn -o 'p-%d.png'"), 0);
  const std::string pdf = folder_.Text("p.pdf");
  EXPECT_NE(pdf.find("/FlateDecode"), std::string::npos) << "the fill pattern";
  EXPECT_NE(pdf.find("/CCITTFaxDecode"), std::string::npos) << "the drawing";
  // Two pages of 400 x 240 pixels take 24,000 bytes as they are.
  EXPECT_LT(pdf.size(), 6000u);
  // Read back at three times the dots' resolution, each dot's centre pixel is the PNG's pixel.
  ASSERT_EQ(folder_.Run("pdftoppm -mono -rx 360 -ry 216 p.pdf back >pdftoppm.txt 2>&1"), 0);
  for (int page = 1; page <= 2; ++page) {
    SCOPED_TRACE(page);
    const platform::MonoBitmap png = folder_.Picture("p-" + std::to_string(page) + ".png");
    const platform::MonoBitmap back = folder_.Picture("back-" + std::to_string(page) + ".pbm");
    ASSERT_GE(back.width, 3 * png.width);
    ASSERT_GE(back.height, 3 * png.height);
    int differences = 0;
    for (int y = 0; y < png.height; ++y) {
      for (int x = 0; x < png.width; ++x)
        differences += png.Get(x, y) != back.Get(3 * x + 1, 3 * y + 1);
    }
    EXPECT_EQ(differences, 0);
  }
}

TEST_F(MikprintProgramTest, AStreamThatPrintsNothingWritesNothing) {
  // Text and line feeds, no dot and no form feed; or nothing at all.
  const std::string text = "Planta baixa\r\n\r\n";
  folder_.Write("text.prn", Bytes(text.begin(), text.end()));
  folder_.Write("empty.prn", Bytes{});
  for (const char* input : {"text.prn", "empty.prn"}) {
    SCOPED_TRACE(input);
    EXPECT_EQ(folder_.Run(std::string("mikprint ") + input + " -o out.pdf 2>err.txt"), 1);
    EXPECT_NE(folder_.Text("err.txt").find("the stream prints nothing"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder_.Path("out.pdf")));
    EXPECT_EQ(folder_.Run(std::string("mikprint ") + input + " -o 'p-%d.png' 2>err.txt"), 1);
    EXPECT_FALSE(fs::exists(folder_.Path("p-1.png")));
  }
}

TEST_F(MikprintProgramTest, NewTakesTheNextFreeNameAndNeverReplaces) {
  folder_.Write("planta-2.pdf", Bytes{'k', 'e', 'p', 't'});
  for (int print = 0; print < 3; ++print) {
    ASSERT_EQ(folder_.Run("mikprint -n -o planta.pdf <s.prn 2>err.txt"), 0)
        << folder_.Text("err.txt");
  }
  EXPECT_EQ(folder_.Text("planta-2.pdf"), "kept");
  for (const char* name : {"planta.pdf", "planta-3.pdf", "planta-4.pdf"}) {
    EXPECT_EQ(PageSizes(folder_, name).size(), 2u) << name;
  }
  EXPECT_FALSE(fs::exists(folder_.Path("planta-5.pdf")));
  // Numbered pages move as a set: the next free first page.
  for (int print = 0; print < 2; ++print) {
    ASSERT_EQ(folder_.Run("mikprint --new s.prn -o 'p-%d.png'"), 0);
  }
  for (const char* name : {"p-1.png", "p-2.png", "p-1-2.png", "p-2-2.png"}) {
    EXPECT_TRUE(fs::exists(folder_.Path(name))) << name;
  }
}

// Pages of 100 x 99 inches on continuous paper (a 24-pin line at 240 x 180 dots per inch, 99
// inches across), each picture past 2^28 pixels.
Bytes HugePages(int pages) {
  Bytes stream = {Esc, 'C', 0, 100};
  for (int page = 0; page < pages; ++page) {
    const Bytes line = {Esc, '$', 0x34, 0x17,  // 5940/60 inch across
                        Esc, '*', 39,   2,    0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x0C};
    stream.insert(stream.end(), line.begin(), line.end());
  }
  return stream;
}

TEST_F(MikprintProgramTest, APageOrAJobCutShortIsSaidWithStatusOne) {
  // Sixteen pages cut at 2^28 pixels fill the job's 2^32; the seventeenth is left out.
  folder_.Write("cut.prn", HugePages(17));
  EXPECT_EQ(folder_.Run("mikprint --paper continuous cut.prn -o cut.pdf 2>err.txt"), 1);
  const std::string err = folder_.Text("err.txt");
  EXPECT_NE(err.find("16 page(s) cut short at 268435456 pixels, the first page 1"),
            std::string::npos)
      << err;
  EXPECT_NE(err.find("page(s) 17 to 17 left out"), std::string::npos) << err;
  const std::vector<PageSize> sizes = PageSizes(folder_, "cut.pdf");
  ASSERT_EQ(sizes.size(), 16u);
  EXPECT_EQ(sizes[0].second, 7200) << "the page as long as the stream set";

  // A line too wide for the sheet.
  Bytes line = {Esc, 'L', 0xB0, 0x04};  // 1200 columns: 10 inches
  line.resize(line.size() + 1200, 0x01);
  folder_.Write("line.prn", line);
  EXPECT_EQ(folder_.Run("mikprint line.prn -o line.pdf 2>err.txt"), 1);
  EXPECT_NE(folder_.Text("err.txt").find("cut at its edge"), std::string::npos);
  EXPECT_EQ(folder_.Run("mikprint line.prn --paper a3 -o line.pdf 2>err.txt"), 0)
      << folder_.Text("err.txt");
}

TEST_F(MikprintProgramTest, ArgumentAndConfigurationErrors) {
  struct Case {
    const char* arguments;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"s.prn", 2, "no output"},
      {"s.prn -o out.jpg", 1, "must end in .pdf or .png"},
      {"s.prn -o out.pdf --paper a5", 2, "--paper must be a4, letter, a3 or continuous"},
      {"s.prn -o out.pdf --config NADA", 1, "(there are: DUPLA)"},
      {"absent.prn -o out.pdf", 1, "absent.prn"},
      {"--frobnicate", 2, "unknown option"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    EXPECT_EQ(folder_.Run(std::string("mikprint ") + c.arguments + " 2>err.txt"), c.status);
    EXPECT_NE(folder_.Text("err.txt").find(c.message), std::string::npos)
        << folder_.Text("err.txt");
  }
  EXPECT_EQ(folder_.Run("mikprint --version >out.txt"), 0);
  EXPECT_EQ(folder_.Text("out.txt").substr(0, 18), "mikprint (MIK2D) 1");
  EXPECT_EQ(folder_.Run("mikprint --help >out.txt"), 0);
  EXPECT_EQ(folder_.Text("out.txt").substr(0, 16), "Usage: mikprint ");
}

// --config reads MIK.CNF as the editor does: the user's before the one in the home.
TEST_F(MikprintProgramTest, TheUsersConfigurationsComeBeforeTheHomes) {
  formats::ConfigurationArea area = formats::BuiltInConfigurationArea();
  formats::AddConfiguration(area, formats::NormalisedName("USUARIO"),
                                  formats::RecordFields(area, 1));
  fs::create_directories(folder_.Path("config/mik2d"));
  folder_.Write("config/mik2d/MIK.CNF", Bytes(area.begin(), area.end()));
  const formats::ConfigurationArea built_in = formats::BuiltInConfigurationArea();
  folder_.Write("home/MIK.CNF", Bytes(built_in.begin(), built_in.end()));
  const std::string user = "XDG_CONFIG_HOME='" + folder_.Path("config").string() + "' ";
  EXPECT_EQ(folder_.Run(user + "mikprint s.prn -o out.pdf --config usuario 2>err.txt"), 0)
      << folder_.Text("err.txt");
  EXPECT_EQ(folder_.Run("mikprint s.prn -o out2.pdf --config usuario 2>err.txt"), 1);
  EXPECT_NE(folder_.Text("err.txt").find("(there are: DUPLA)"), std::string::npos);
}

// A panel that prints 16 x 32 inches (MX 2, MY 3 of the built-in 120 x 72 dots per inch), with
// a dot every 8 pixels across and down, so every sheet shows some.
Bytes LargePanel() {
  formats::PanelMemory panel;
  for (int y = 0; y < formats::PanelRows; y += 8) {
    for (std::size_t x = 0; x < formats::PanelRowStride; ++x) panel.Blocks().Row(y)[x] = 0x80;
  }
  formats::PanelHeader header = formats::BlankPanelHeader();
  header[formats::header_field::Mx] = '2';
  header[formats::header_field::My] = '3';
  return formats::EncodePanelFile(panel.Blocks(), formats::PanelFormat::Columns80, header);
}

// A FIFO at the output, or a link to one, is never written or renamed over: a device node in
// its place would be replaced, or fed, the same way.
TEST_F(MikprintProgramTest, AnOutputThatIsNotAFileIsRefused) {
  folder_.Write("P.PNL", formats::EncodePanelFile(formats::PanelMemory().Blocks(),
                                                  formats::PanelFormat::Columns80,
                                                  formats::BlankPanelHeader()));
  ASSERT_EQ(folder_.Run("mkfifo fifo && ln -s fifo to-fifo.pdf && ln -s fifo to-fifo.png"), 0);
  const std::string commands[] = {
      "mikprint s.prn -o to-fifo.pdf",
      "mikprint s.prn -o 'to-fifo.png'",
      "mikpanel export P.PNL to-fifo.pdf --force",
      "mikpanel export P.PNL to-fifo.png --force",
  };
  for (const std::string& command : commands) {
    SCOPED_TRACE(command);
    EXPECT_EQ(folder_.Run(command + " 2>err.txt"), 1);
    EXPECT_NE(folder_.Text("err.txt").find("not a regular file"), std::string::npos)
        << folder_.Text("err.txt");
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(folder_.Path("fifo"))));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder_.Path("to-fifo.pdf"))));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder_.Path("to-fifo.png"))));
  }
}

TEST_F(MikprintProgramTest, ALargePanelIsScaledToOneSheetOrTiledAtTrueSize) {
  folder_.Write("G.PNL", LargePanel());
  ASSERT_EQ(folder_.Run("mikpanel export G.PNL one.pdf 2>err.txt"), 0);
  EXPECT_NE(folder_.Text("err.txt").find("scaled to"), std::string::npos);
  ASSERT_EQ(folder_.Run("pdfinfo one.pdf >info.txt"), 0);
  EXPECT_NE(folder_.Text("info.txt").find("Pages:           1"), std::string::npos);

  ASSERT_EQ(folder_.Run("mikpanel export G.PNL tiles.pdf --tile --overlap 15 2>err.txt"), 0);
  EXPECT_EQ(folder_.Text("err.txt"), "");
  ASSERT_EQ(folder_.Run("pdfinfo tiles.pdf >info.txt"), 0);
  // 16 x 32 inches on A4 turned or not, 15 mm shared: at least 3 x 3 sheets.
  const std::string info = folder_.Text("info.txt");
  const std::size_t at = info.find("Pages:");
  ASSERT_NE(at, std::string::npos);
  EXPECT_GE(std::stoi(info.substr(at + 6)), 9);

  EXPECT_EQ(folder_.Run("qpdf --check tiles.pdf >check.txt 2>&1"), 0) << folder_.Text("check.txt");

  EXPECT_EQ(folder_.Run("mikpanel export G.PNL big.pdf --tile --overlap 300 2>err.txt"), 1);
  EXPECT_EQ(folder_.Run("mikpanel export G.PNL big.pdf --dpi 0 2>err.txt"), 2);
}

TEST_F(MikprintProgramTest, TilesHoldOnlyTheirPartAndBlankOnesAreLeftOut) {
  // Ink only in the top-left 8 x 8 pixels: of the 3 x 3 or more sheets, only the first has any.
  formats::PanelMemory corner;
  for (int y = 0; y < 8; ++y) corner.Blocks().Row(y)[0] = 0xFF;
  formats::PanelHeader header = formats::BlankPanelHeader();
  header[formats::header_field::Mx] = '2';
  header[formats::header_field::My] = '3';
  folder_.Write("C.PNL",
                formats::EncodePanelFile(corner.Blocks(), formats::PanelFormat::Columns80, header));
  ASSERT_EQ(folder_.Run("mikpanel export C.PNL c.pdf --tile 2>err.txt"), 0)
      << folder_.Text("err.txt");
  EXPECT_EQ(PageSizes(folder_, "c.pdf").size(), 1u);
  // The sheets of the full panel each hold only their part: together about the panel's bytes,
  // not one panel each.
  folder_.Write("G.PNL", LargePanel());
  ASSERT_EQ(folder_.Run("mikpanel export G.PNL one.pdf --paper a3 2>err.txt"), 0);
  ASSERT_EQ(folder_.Run("mikpanel export G.PNL tiles.pdf --tile 2>err.txt"), 0);
  const std::size_t sheets = PageSizes(folder_, "tiles.pdf").size();
  ASSERT_GE(sheets, 9u);
  EXPECT_LT(fs::file_size(folder_.Path("tiles.pdf")), 3 * fs::file_size(folder_.Path("one.pdf")));

  // At one pixel per inch a 640 x 768 inch picture needs thousands of sheets: refused.
  EXPECT_EQ(folder_.Run("mikpanel export G.PNL huge.pdf --dpi 1 --tile 2>err.txt"), 1);
  EXPECT_NE(folder_.Text("err.txt").find("sheets at its size, more than 1000"), std::string::npos)
      << folder_.Text("err.txt");
  EXPECT_FALSE(fs::exists(folder_.Path("huge.pdf")));
}

TEST_F(MikprintProgramTest, TheEditorsPrintsThroughTheReadmeRecipeAreNewA4Pdfs) {
  formats::PanelMemory panel;
  for (int y = 0; y < formats::PanelRows; y += 8) panel.Blocks().Row(y)[y / 8] = 0xFF;
  folder_.Write("P.PNL", formats::EncodePanelFile(panel.Blocks(), formats::PanelFormat::Columns80,
                                                  formats::BlankPanelHeader()));
  const std::string keys =
      "Enter\nF5 p l s Esc \"P\" Enter\nF6 i p Enter Enter Enter Enter\n"
      "F6 i p Enter Enter Enter Enter\n";
  folder_.Write("keys.txt", Bytes(keys.begin(), keys.end()));
  ASSERT_EQ(folder_.Run("MIK_PRINTER='|mikprint -n -o planta.pdf' mik2d --headless --keys "
                        "keys.txt >output.txt 2>&1"),
            0)
      << folder_.Text("output.txt");
  for (const char* name : {"planta.pdf", "planta-2.pdf"}) {
    SCOPED_TRACE(name);
    const std::vector<PageSize> sizes = PageSizes(folder_, name);
    ASSERT_FALSE(sizes.empty());
    EXPECT_TRUE(SameSizes({sizes[0]}, {{595.276, 841.89}}));
  }
  EXPECT_FALSE(fs::exists(folder_.Path("planta-3.pdf")));
}

TEST_F(MikprintProgramTest, EachPrintCommandIsOneJobOfAPrintCommandDevice) {
  const std::string keys =
      "Enter\nF6 i p Enter Enter Enter Enter\nF6 i p Enter Enter Enter Enter\n";
  folder_.Write("keys.txt", Bytes(keys.begin(), keys.end()));
  // The device appends to both files, so a second job cannot hide the first. The keys ask for
  // printing twice.
  ASSERT_EQ(folder_.Run("MIK_PRINTER='|cat >>jobs.prn; echo end >>ends.txt' mik2d --headless "
                        "--keys keys.txt >output.txt 2>&1"),
            0);
  // The command writes one "end" each time it runs, so two lines mean two separate jobs.
  EXPECT_EQ(folder_.Text("ends.txt"), "end\nend\n");
  EXPECT_FALSE(folder_.Text("jobs.prn").empty());
}

}  // namespace
