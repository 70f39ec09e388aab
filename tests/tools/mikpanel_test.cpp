// Runs the mikpanel program on files made here and checks its output, files and exit status.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "formats/panel_file.h"
#include "formats/panel_picture.h"
#include "platform/image_file.h"
#include "tests/fixtures/temp_folder.h"

// Tests a command-line tool from the outside: it describes panel files and converts them to and
// from pictures. A test writes its input into its own folder, starts the executable as a child
// process, and gets the exit status and both output streams back in an Outcome. Inputs and results
// also pass through the panel and image libraries, so checks can be made on single dots as well as
// whole files. Status 0 stands for success, 1 for a file or request that is refused, and 2 for a
// malformed command line. Several tests run the program more than once on the same folder, so the
// order of their steps matters.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using formats::PanelFormat;

struct Outcome {
  // Stays -1 when the program could not be started or did not exit normally, which matches none of
  // the statuses the tests expect.
  int status = -1;
  std::string out;
  std::string err;
};

// A file that does not exist gives an empty string rather than an error, so a run that never
// started still yields an Outcome.
std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::uint8_t> FileBytes(const fs::path& path) {
  const std::string text = FileText(path);
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

// The stream is a temporary, so it is flushed and closed when the statement ends and a program
// started next sees the whole content. An existing file is overwritten, which lets a loop reuse
// one name.
void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

class MikpanelTest : public ::testing::Test {
 protected:
  fs::path Path(const char* name) const { return dir_ / name; }

  // Runs mikpanel with `arguments`, standard output and error into files.
  Outcome Mikpanel(std::vector<std::string> arguments) const {
    // The program's own path becomes argv[0]. It must go in before the pointers below are taken,
    // because inserting moves the strings.
    arguments.insert(arguments.begin(), MIKPANEL);
    // These pointers lead into the strings of `arguments`, a by-value copy that outlives the
    // child's start and must not change from here on.
    std::vector<char*> argv;
    for (auto& argument : arguments) {
      argv.push_back(argument.data());
    }
    // posix_spawn finds the end of the argument list by this null pointer.
    argv.push_back(nullptr);
    // The streams go to files, not pipes, so long output cannot block the child while this process
    // waits for it.
    const fs::path out = dir_ / ".out", err = dir_ / ".err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    Outcome run;
    // posix_spawn returns an error number instead of setting errno, and it does not search PATH.
    // The child gets this process's environment.
    if (posix_spawn(&pid, MIKPANEL, &actions, nullptr, argv.data(), environ) == 0) {
      int status = 0;
      waitpid(pid, &status, 0);
      // A child ended by a signal has no exit status and is reported as -1, so a crash cannot pass
      // for an expected refusal with status 1.
      run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // Read after waitpid, when the child has finished writing.
    run.out = FileText(out);
    run.err = FileText(err);
    // Both files are removed before returning so that Entries lists just what the test and the
    // program left behind.
    fs::remove(out);
    fs::remove(err);
    return run;
  }

  // Directory iteration has no specified order, hence the sort before comparing with a fixed list.
  // Dot files are listed too, so stray hidden files would show up.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // Must stay above dir_: members are initialised in the order of declaration, and dir_ takes its
  // path from this one.
  test_fixtures::TempFolder temp_folder_{"mikpanel_test"};
  const fs::path dir_ = temp_folder_.root();
};

// A panel with ink at the corners of the 1600 x 768 area and at (1000, 300).
formats::PanelMemory MarkedPanel() {
  formats::PanelMemory panel;
  const formats::PanelBlocks blocks = panel.Blocks();
  blocks.Row(0)[0] = 0x80;
  // A row holds eight dots a byte with the leftmost in the high bit: byte 125 starts at dot 125 *
  // 8 = 1000.
  blocks.Row(300)[125] = 0x80;
  // Dot 119 * 8 + 7 = 959, the last column of the 960-dot format, so a narrow export has a corner
  // to check as well.
  blocks.Row(767)[119] = 0x01;
  blocks.Row(767)[199] = 0x01;
  return panel;
}

formats::PanelHeader DescribedHeader() {
  formats::PanelHeader header = formats::BlankPanelHeader();
  // The text fields are 12 bytes, padded with spaces and without a terminating null. The info
  // output shows them without the padding.
  std::memcpy(header.data() + formats::header_field::NextPanel, "PLANTA2.PNL ", 12);
  std::memcpy(header.data() + formats::header_field::Configuration, "EPSON LX    ", 12);
  // Four bytes fill two neighbouring fields: "2 " is read as MX and "10" as MY.
  std::memcpy(header.data() + formats::header_field::Mx, "2 10", 4);
  header[formats::header_field::PrintSide] = 'S';
  return header;
}

TEST_F(MikpanelTest, InfoShowsTheHeaderFields) {
  WriteFile(Path("a.pnl"), formats::EncodePanelFile(MarkedPanel().Blocks(), PanelFormat::Laser,
                                                    DescribedHeader()));
  const Outcome run = Mikpanel({"info", Path("a.pnl").string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "header:        panel signature\n"
            "format:        2 (1200 x 768)\n"
            "width code:    0x1F\n"
            "records:       row records, all 768 rows\n"
            "next panel:    PLANTA2.PNL\n"
            "configuration: EPSON LX\n"
            "MX:            2\n"
            "MY:            10\n"
            "print side:    S\n");
  EXPECT_EQ(run.err, "");

  // A print side other than a known letter does not fail the command; info shows N and names the
  // byte it found, here 'X' = 0x58.
  formats::PanelHeader odd_side = DescribedHeader();
  odd_side[formats::header_field::PrintSide] = 'X';
  WriteFile(Path("b.pnl"),
            formats::EncodePanelFile(MarkedPanel().Blocks(), PanelFormat::Laser, odd_side));
  const Outcome odd = Mikpanel({"info", Path("b.pnl").string()});
  EXPECT_NE(odd.out.find("print side:    N (the byte is 0x58, read as N)\n"), std::string::npos)
      << odd.out;
}

TEST_F(MikpanelTest, InfoOnAFileWithoutSignatureShowsAFreshHeader) {
  // A plain record is a count byte and 120 bytes of dots, 120 * 8 = 960 across, which agrees with
  // the width shown for format 0.
  std::vector<std::uint8_t> file(121, 0x00);
  file[0] = 5;  // one plain record of five blank rows
  WriteFile(Path("old.pnl"), file);
  const Outcome run = Mikpanel({"info", Path("old.pnl").string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "header:        none (read as format 0)\n"
            "format:        0 (960 x 768)\n"
            "width code:    none\n"
            "records:       plain records, 5 rows, then the file ends\n"
            "next panel:    (none)\n"
            "configuration: (none)\n"
            "MX:            1\n"
            "MY:            1\n"
            "print side:    N\n");
}

TEST_F(MikpanelTest, AFileThatIsNoPanelIsRefusedByInfoAndExport) {
  std::string text;
  for (int line = 0; line < 40; ++line) text += "Linha de texto numero " + std::to_string(line) + "\n";
  // Filling with 0x01 gives both records a valid count of 1, so the short length is what is left
  // to refuse.
  std::vector<std::uint8_t> cut_record(121 + 60, 0x01);  // a plain record, then half of one
  std::vector<std::uint8_t> zero_count(2 * 121, 0x00);     // whole records, but a count of 0
  // The first record is now valid; the second keeps its count of 0 at offset 121, so the check has
  // to go beyond the first record.
  zero_count[0] = 3;
  const struct {
    const char* label;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"a text file", std::vector<std::uint8_t>(text.begin(), text.end())},
      {"a record cut short", cut_record},
      {"a count of zero", zero_count},
      {"too short for a header", std::vector<std::uint8_t>(40, 'x')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    WriteFile(Path("x.pnl"), c.bytes);
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"info", Path("x.pnl").string()},
          std::vector<std::string>{"export", Path("x.pnl").string(), Path("x.png").string()},
          std::vector<std::string>{"export", Path("x.pnl").string(), Path("x.pdf").string()}}) {
      SCOPED_TRACE(arguments[0] + " " + arguments.back());
      const Outcome run = Mikpanel(arguments);
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.out, "");
      EXPECT_NE(run.err.find(Path("x.pnl").string() + ": not a panel file"), std::string::npos)
          << run.err;
      // A refused export must not leave an empty or partial picture behind. The names are shared
      // by all cases, so a file left by one would also fail the later ones.
      EXPECT_FALSE(std::filesystem::exists(Path("x.png")));
      EXPECT_FALSE(std::filesystem::exists(Path("x.pdf")));
    }
  }
}

TEST_F(MikpanelTest, ExportWritesTheUsedWidthBy768Rows) {
  const formats::PanelMemory panel = MarkedPanel();
  WriteFile(Path("wide.pnl"),
            formats::EncodePanelFile(panel.Blocks(), PanelFormat::Columns132, DescribedHeader()));
  WriteFile(Path("narrow.pnl"),
            formats::EncodePanelFile(panel.Blocks(), PanelFormat::Columns80, DescribedHeader()));
  ASSERT_EQ(Mikpanel({"export", Path("wide.pnl").string(), Path("wide.pbm").string()}).status, 0);
  // The capital extension must be accepted like a small one.
  ASSERT_EQ(Mikpanel({"export", Path("narrow.pnl").string(), Path("narrow.PNG").string()}).status,
            0);

  const platform::ImageReadResult wide = platform::ReadImageFile(Path("wide.pbm"));
  ASSERT_EQ(wide.error, "");
  // Comparing all the bits at width 1600 also covers the dots at 1000 and 1599, which the narrow
  // export cuts off.
  EXPECT_EQ(wide.picture.bits, formats::PanelToBitmap(panel.Blocks(), 1600).bits);

  const platform::ImageReadResult narrow = platform::ReadImageFile(Path("narrow.PNG"));
  ASSERT_EQ(narrow.error, "");
  EXPECT_EQ(narrow.picture.width, 960);
  EXPECT_EQ(narrow.picture.height, 768);
  EXPECT_TRUE(narrow.picture.Get(0, 0));
  EXPECT_TRUE(narrow.picture.Get(959, 767));
}

TEST_F(MikpanelTest, ExportThenImportGivesTheSameFile) {
  // The dots of a picture do not carry the panel's text fields, so a byte-for-byte round trip
  // needs the blank header. At 1600 dots wide, import has to choose the 132-column format again.
  const auto original = formats::EncodePanelFile(MarkedPanel().Blocks(), PanelFormat::Columns132,
                                                 formats::BlankPanelHeader());
  WriteFile(Path("a.pnl"), original);
  ASSERT_EQ(Mikpanel({"export", Path("a.pnl").string(), Path("a.png").string()}).status, 0);
  const Outcome run = Mikpanel({"import", Path("a.png").string(), Path("b.pnl").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(FileBytes(Path("b.pnl")), original);
}

TEST_F(MikpanelTest, ImportTakesTheNarrowestFormatAndRefusesLargerPicturesUnlessCropped) {
  // 1000 dots are too many for the 960 of format 0 but fit the 1200 of the laser format, so that
  // one must be chosen.
  platform::MonoBitmap picture = platform::MonoBitmap::Blank(1000, 700);
  // One dot on each side of the 960 limit: cropping must drop 999 and keep 959.
  picture.Set(999, 699, true);
  picture.Set(959, 0, true);
  ASSERT_EQ(platform::WriteImageFile(Path("in.pbm"), picture, platform::IfExists::Refuse), "");

  ASSERT_EQ(Mikpanel({"import", Path("in.pbm").string(), Path("auto.pnl").string()}).status, 0);
  formats::PanelMemory panel;
  const auto read = formats::DecodePanelFile(FileBytes(Path("auto.pnl")), panel.Blocks());
  EXPECT_EQ(read.format, PanelFormat::Laser);
  // Dot 999 is 124 * 8 + 7, the low bit of byte 124.
  EXPECT_EQ(panel.Blocks().Row(699)[124], 0x01);

  const Outcome refused =
      Mikpanel({"import", Path("in.pbm").string(), Path("narrow.pnl").string(), "--format", "0"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("1000 x 700"), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find("--crop"), std::string::npos) << refused.err;
  // The cropped import below writes to this same path without --force, so a file left here would
  // make it fail.
  EXPECT_FALSE(fs::exists(Path("narrow.pnl")));

  // Also covers an option placed before the file names and the --format=0 spelling.
  ASSERT_EQ(Mikpanel({"import", "--crop", Path("in.pbm").string(), Path("narrow.pnl").string(),
                      "--format=0"})
                .status,
            0);
  formats::PanelMemory cropped;
  const auto cropped_read =
      formats::DecodePanelFile(FileBytes(Path("narrow.pnl")), cropped.Blocks());
  EXPECT_EQ(cropped_read.format, PanelFormat::Columns80);
  EXPECT_EQ(cropped.Blocks().Row(0)[119], 0x01);
  EXPECT_EQ(cropped.Blocks().Row(699)[124], 0x00);
}

TEST_F(MikpanelTest, AnExistingOutputIsReplacedOnlyWithForce) {
  WriteFile(Path("a.pnl"), formats::EncodePanelFile(MarkedPanel().Blocks(), PanelFormat::Columns80,
                                                    formats::BlankPanelHeader()));
  WriteFile(Path("out.pbm"), {'o', 'l', 'd'});
  const Outcome refused = Mikpanel({"export", Path("a.pnl").string(), Path("out.pbm").string()});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("--force"), std::string::npos) << refused.err;
  // The refusal must come before the output is opened for writing, or the old content would be
  // lost.
  EXPECT_EQ(FileText(Path("out.pbm")), "old");

  EXPECT_EQ(
      Mikpanel({"export", Path("a.pnl").string(), Path("out.pbm").string(), "--force"}).status, 0);
  EXPECT_EQ(platform::ReadImageFile(Path("out.pbm")).picture.width, 960);
  EXPECT_EQ(Mikpanel({"import", Path("out.pbm").string(), Path("a.pnl").string()}).status, 1);
  EXPECT_EQ(
      Mikpanel({"import", Path("out.pbm").string(), Path("a.pnl").string(), "--force"}).status, 0);
  // Neither the refused nor the forced runs may leave a temporary file in the folder.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.pnl", "out.pbm"}));
}

TEST_F(MikpanelTest, TheInputIsNeverItsOwnOutputEvenWithForce) {
  // A valid 8 x 1 picture, so the input itself gives no reason for a refusal.
  WriteFile(Path("pic.pbm"), {'P', '4', ' ', '8', ' ', '1', '\n', 0x81});
  // The link has another name but leads to the same file, so comparing path names would not catch
  // it.
  std::filesystem::create_symlink(Path("pic.pbm"), Path("link.pbm"));
  const std::vector<std::uint8_t> picture = FileBytes(Path("pic.pbm"));
  for (const char* output : {"pic.pbm", "link.pbm"}) {
    const Outcome refused =
        Mikpanel({"import", Path("pic.pbm").string(), Path(output).string(), "--force"});
    EXPECT_EQ(refused.status, 1) << output;
    EXPECT_NE(refused.err.find("is the input file"), std::string::npos) << refused.err;
    EXPECT_EQ(FileBytes(Path("pic.pbm")), picture) << output;
  }
}

TEST_F(MikpanelTest, ATruncatedPanelExportsItsRowsWithAWarning) {
  auto file = formats::EncodePanelFile(MarkedPanel().Blocks(), PanelFormat::Columns132,
                                       formats::BlankPanelHeader());
  // Unlike the cut record without a signature, which is refused, a file with a panel header that
  // ends early is still exported, with status 0 and a warning.
  file.resize(121 + 27 + 1);  // row 0's record, then one byte of the next
  WriteFile(Path("cut.pnl"), file);
  const Outcome run = Mikpanel({"export", Path("cut.pnl").string(), Path("cut.pbm").string()});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.err.find("warning"), std::string::npos) << run.err;
  const platform::ImageReadResult read = platform::ReadImageFile(Path("cut.pbm"));
  EXPECT_TRUE(read.picture.Get(0, 0));
  // The last row was cut off, so its corner dot must come out as paper, although the picture is
  // still full size.
  EXPECT_FALSE(read.picture.Get(1599, 767));
}

TEST_F(MikpanelTest, BadArgumentsAndUnusableFilesFailWithAMessage) {
  // One byte less than a plain record of 121.
  WriteFile(Path("short.pnl"), std::vector<std::uint8_t>(120, 0));
  WriteFile(Path("bad.png"), {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0});
  WriteFile(Path("a.pnl"), formats::EncodePanelFile(MarkedPanel().Blocks(), PanelFormat::Columns80,
                                                    formats::BlankPanelHeader()));
  const std::string a = Path("a.pnl").string();
  const std::string out = Path("out.pnl").string();
  // Status 2 goes with a command line that is wrong in itself, status 1 with a well-formed one
  // whose files cannot be used.
  const struct {
    std::vector<std::string> arguments;
    int status;
  } cases[] = {
      {{}, 2},
      {{"show", a}, 2},
      {{"info"}, 2},
      {{"info", a, a}, 2},
      {{"info", a, "--force"}, 2},
      {{"export", a, "x.png", "--crop"}, 2},
      {{"import", a, out, "--format"}, 2},
      {{"import", a, out, "--format", "3"}, 2},
      {{"import", a, out, "--colour"}, 2},
      {{"info", Path("missing.pnl").string()}, 1},
      {{"info", Path("short.pnl").string()}, 1},
      {{"info", dir_.string()}, 1},
      {{"export", a, Path("a.gif").string()}, 1},
      {{"export", a, Path("none/a.png").string()}, 1},
      {{"import", Path("bad.png").string(), out}, 1},
      {{"import", a, out}, 1},  // a panel file is no picture
  };
  for (const auto& c : cases) {
    const Outcome run = Mikpanel(c.arguments);
    std::string line;
    for (const auto& argument : c.arguments) {
      line += argument + " ";
    }
    EXPECT_EQ(run.status, c.status) << line;
    // rfind from position 0 can match at the very start and nowhere else, so this tests for a
    // prefix.
    EXPECT_EQ(run.err.rfind("mikpanel: ", 0), 0u) << line << "\n" << run.err;
    EXPECT_EQ(run.out, "") << line;
  }
  // None of the failed commands may have created an output such as out.pnl or a.gif here.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.pnl", "bad.png", "short.pnl"}));
}

TEST_F(MikpanelTest, AnOverlapThatLeavesNoRoomIsRefusedAsTyped) {
  WriteFile(Path("a.pnl"), formats::EncodePanelFile(MarkedPanel().Blocks(), PanelFormat::Columns80,
                                                    formats::BlankPanelHeader()));
  const Outcome run = Mikpanel({"export", Path("a.pnl").string(), Path("a.pdf").string(), "--tile",
                                "--overlap", "400"});
  EXPECT_EQ(run.status, 1);
  // Compared whole, so the message must repeat the 400 that was given and be the sole output on
  // standard error.
  EXPECT_EQ(run.err, "mikpanel: an overlap of 400 mm leaves the tiles no room\n");
}

TEST_F(MikpanelTest, HelpPrintsTheUsage) {
  const Outcome run = Mikpanel({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("usage: mikpanel info FILE.PNL\n", 0), 0u);
}

}  // namespace
