// Whole-program runs of a machine program with the machine options, as users and tests run the
// editor: key scripts, their errors, and the screen dump.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/cp437_font.h"
#include "platform/image_file.h"
#include "platform/key_script.h"
#include "tests/fixtures/temp_folder.h"

namespace platform {
namespace {

// The status stays -1 unless the program exits by itself, so one killed by a signal can never
// match an expected exit code.
struct ProgramRun {
  int status = -1;
  std::string output;
};

// The command line goes through the shell, which splits the arguments at blanks, so a test can
// write several options and commands in one string. Standard error is joined to standard output,
// so one search finds both messages and printed text.
ProgramRun RunProgram(const std::string& arguments) {
  std::string command = std::string(MIK_TEST_CHILD) + " " + arguments + " 2>&1";
  ProgramRun run;
  std::FILE* pipe = popen(command.c_str(), "r");
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
  // Reading up to the end of the output comes first: a program still writing into a full pipe
  // would never end, and pclose waits for that end.
  int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// The scripts and dumps of a test go into a folder of its own, under names that start with
// "test_".
class HeadlessRun : public ::testing::Test {
 protected:
  std::string PathOf(const std::string& name) const {
    return folder_.Path("test_" + name).string();
  }
  // The stream is a temporary that closes at the end of its statement, so the text is in the file
  // before a program is started on it.
  std::string WriteScript(const std::string& name, const std::string& text) const {
    std::string path = PathOf(name);
    std::ofstream(path) << text;
    return path;
  }

 private:
  test_fixtures::TempFolder folder_{"headless_run_test"};
};

TEST_F(HeadlessRun, BadKeyScriptIsRefusedWithItsLineBeforeTheProgramStarts) {
  std::string path = WriteScript("bad.keys", "Enter\n# fine\nF2 Bogus\n");
  ProgramRun run = RunProgram("--headless --keys " + path + " print started");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("bad.keys:3: unknown key name \"Bogus\""), std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("started"), std::string::npos);

  path = WriteScript("open.keys", "Esc \"abc\n");
  run = RunProgram("--headless --keys " + path);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("open.keys:1: unterminated quoted text"), std::string::npos);
}

// A script that never ends (a FIFO, a device) or is too large is refused before it is read.
TEST_F(HeadlessRun, OnlyARegularFileOfBoundedSizeIsAScript) {
  // Nothing ever opens the FIFO for writing, so a program that opened it to read in the usual way
  // would hang the test.
  const std::string fifo = PathOf("fifo.keys");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string large = WriteScript("large.keys", "");
  // Growing the empty file gives it a size one byte over the limit without writing the data.
  std::filesystem::resize_file(large, MaxKeyScriptBytes + 1);
  // Blanks alone hold no steps, so a file of exactly the limit is accepted and the program runs.
  const std::string largest = WriteScript("largest.keys", std::string(MaxKeyScriptBytes, ' '));
  const struct {
    std::string path;
    int status;
    const char* says;
  } cases[] = {
      {fifo, 2, "_fifo.keys: not a regular file"},
      {large, 2, "_large.keys is larger than 16 MiB"},
      {largest, 0, ""},
  };
  for (const auto& c : cases) {
    const ProgramRun run = RunProgram("--headless --keys " + c.path + " print started");
    EXPECT_EQ(run.status, c.status) << c.path << "\n" << run.output;
    // The accepted case looks for an empty text, which is found in any output; only its status
    // counts.
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
  }
}

TEST_F(HeadlessRun, RunningOutOfKeysEndsWithStatusZeroAfterTheDump) {
  std::string keys = WriteScript("one.keys", "a");
  std::string dump = PathOf("screen.pbm");
  // The script has one key for two reads. The first prints 1E61, and the second ends the program,
  // so "exit 5" is not reached and the status is 0.
  ProgramRun run = RunProgram("--headless --keys " + keys + " --dump-screen " + dump +
                              " mode 6 print HI key key exit 5");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output, "1E61\n");  // the second read found the script at its end
  ImageReadResult read = ReadImageFile(dump);
  ASSERT_TRUE(read.error.empty()) << read.error;
  ASSERT_EQ(read.picture.width, 640);
  ASSERT_EQ(read.picture.height, 200);
  // "HI" was printed at the top left in the machine's character set.
  for (int cell = 0; cell < 2; ++cell) {
    auto glyph = Cp437Glyph(cell == 0 ? 'H' : 'I');
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        // The top bit of a glyph byte is the leftmost pixel: x = 0 shifts by 7, x = 7 by 0.
        EXPECT_EQ(read.picture.Get(cell * 8 + x, y), ((glyph[y] >> (7 - x)) & 1) != 0);
      }
    }
  }
}

TEST_F(HeadlessRun, DumpShowsTheLastScreenWhenTheProgramLeftThroughAModeChange) {
  std::string dump = PathOf("left.pbm");
  ProgramRun run = RunProgram("--headless --dump-screen " + dump + " mode 6 print X mode 2 exit 0");
  EXPECT_EQ(run.status, 0);
  ImageReadResult read = ReadImageFile(dump);
  ASSERT_TRUE(read.error.empty()) << read.error;
  auto glyph = Cp437Glyph('X');
  EXPECT_EQ(read.picture.Get(0, 0), ((glyph[0] >> 7) & 1) != 0);
  // The corner pixel may be paper in the glyph, which a blank picture would match as well;
  // counting ink in the whole cell rules that out.
  int ink = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ink += read.picture.Get(x, y);
  EXPECT_GT(ink, 0);
}

TEST_F(HeadlessRun, AProgramThatOnlyWroteToTheTerminalDumpsTheBlankScreen) {
  std::string dump = PathOf("console.pbm");
  // No video mode is set here, yet a dump of full size is expected, and the program's own exit
  // code comes through.
  ProgramRun run = RunProgram("--headless --dump-screen " + dump + " print words exit 3");
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.output, "words");
  ImageReadResult read = ReadImageFile(dump);
  ASSERT_TRUE(read.error.empty()) << read.error;
  ASSERT_EQ(read.picture.width, 640);
  ASSERT_EQ(read.picture.height, 200);
  int ink = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 640; ++x) ink += read.picture.Get(x, y);
  EXPECT_EQ(ink, 0);
}

}  // namespace
}  // namespace platform
