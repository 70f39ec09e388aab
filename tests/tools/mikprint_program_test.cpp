// mikprint and mikpanel's PDF export as users run them: input from a file or standard input,
// the spooler, the paper, configuration errors, tiles; and the editor's print commands as one
// job each of a print command device.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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

int Lines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

class MikprintProgramTest : public ::testing::Test {
 protected:
  void SetUp() override { folder_.Write("s.prn", TwoPages); }
  tools::testing::ToolFolder folder_;
};

TEST_F(MikprintProgramTest, StandardInputIsReadAndUnknownBytesGiveOneWarning) {
  ASSERT_EQ(folder_.Run("mikprint -o 'p-%d.png' <s.prn 2>err.txt"), 0);
  const std::string err = folder_.Text("err.txt");
  EXPECT_EQ(Lines(err), 1) << err;
  EXPECT_NE(err.find("skipped 2"), std::string::npos) << err;
  const platform::MonoBitmap first = folder_.Picture("p-1.png");
  EXPECT_EQ(first.width, 2);
  EXPECT_EQ(first.height, 8);
  EXPECT_TRUE(first.Get(0, 0) && first.Get(1, 7) && !first.Get(1, 3));
  EXPECT_TRUE(fs::exists(folder_.Path("p-2.png")));
  EXPECT_FALSE(fs::exists(folder_.Path("p-3.png")));
}

TEST_F(MikprintProgramTest, OnePngOfSeveralPagesHoldsTheFirstAndSaysSo) {
  ASSERT_EQ(folder_.Run("mikprint s.prn -o one.png 2>err.txt"), 0);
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

  std::ofstream(folder_.Path("home/lp")) << "#!/bin/sh\ncat >/dev/null\nexit 3\n";
  EXPECT_EQ(folder_.Run("mikprint --lp s.prn 2>err.txt"), 1);
  EXPECT_NE(folder_.Text("err.txt").find("lp failed (exit status 3)"), std::string::npos);
}

TEST_F(MikprintProgramTest, PaperSizesThePagesAndABlankPageIsSmall) {
  // A page length of 66 lines at 1/6 inch, one line feed, a form feed: one blank page.
  folder_.Write("blank.prn", Bytes{Esc, 'C', 66, 0x0A, 0x0C});
  ASSERT_EQ(folder_.Run("mikprint blank.prn -o blank.pdf --paper a4"), 0);
  const std::string pdf = folder_.Text("blank.pdf");
  EXPECT_NE(pdf.find("/MediaBox [ 0 0 596 842 ]"), std::string::npos) << "A4, in whole points";
  EXPECT_LT(pdf.size(), 4000u);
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
      {"s.prn -o out.pdf --paper a5", 2, "--paper must be"},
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

// A panel that prints 16 x 32 inches (MX 2, MY 3 of the built-in 120 x 72 dots per inch).
Bytes LargePanel() {
  formats::PanelMemory panel;
  panel.Blocks().Row(0)[0] = 0x80;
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

  EXPECT_EQ(folder_.Run("mikpanel export G.PNL big.pdf --tile --overlap 300 2>err.txt"), 1);
  EXPECT_EQ(folder_.Run("mikpanel export G.PNL big.pdf --dpi 0 2>err.txt"), 2);
}

TEST_F(MikprintProgramTest, EachPrintCommandIsOneJobOfAPrintCommandDevice) {
  const std::string keys =
      "Enter\nF6 i p Enter Enter Enter Enter\nF6 i p Enter Enter Enter Enter\n";
  folder_.Write("keys.txt", Bytes(keys.begin(), keys.end()));
  ASSERT_EQ(folder_.Run("MIK_PRINTER='|cat >>jobs.prn; echo end >>ends.txt' mik2d --headless "
                        "--keys keys.txt >output.txt 2>&1"),
            0);
  EXPECT_EQ(folder_.Text("ends.txt"), "end\nend\n");
  EXPECT_FALSE(folder_.Text("jobs.prn").empty());
}

}  // namespace
