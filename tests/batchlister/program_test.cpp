// The real MIKLOTE, started as the editor starts it (text mode 2 set, the editor's command
// tail) on a headless machine; the screen is read back from text memory.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "batchlister/page_template.h"
#include "platform/image_file.h"
#include "platform/machine.h"
#include "platform/memory_map.h"
#include "platform/program_start.h"
#include "platform/screen_picture.h"
#include "platform/video_bios.h"
#include "tests/batchlister/panel_files.h"

namespace batchlister {
namespace {

namespace keys = platform::keys;
namespace mm = platform::memory_map;

std::string BinDirectory() {
  const char* bin = std::getenv("MIK_BIN_DIR");
  return bin != nullptr ? bin : "";
}

constexpr std::uint16_t EditorParagraphs = 0x1000;

struct ListerRun {
  platform::ExecResult result;
  TextScreen screen{};
  std::uint8_t mode = 0;
};

// Runs the lister with the editor's tail for `full_name` and the keys; when the keys run out
// the program ends where it waits, so the screen holds the page it showed last.
ListerRun RunLister(const std::string& full_name, const std::vector<platform::KeyWord>& keys) {
  std::vector<platform::ScriptStep> steps;
  for (platform::KeyWord key : keys) steps.push_back({platform::ScriptStep::Kind::Key, key});
  auto machine = platform::Machine::ForTest(steps);
  // A program holds all free memory until it gives some back; the editor keeps what it claimed.
  machine->arena().Resize(machine->psp_segment(), EditorParagraphs);
  machine->video().SetMode(2);
  // A mark in text memory shows whether the program wrote anything.
  auto text = machine->memory().Span({mm::VideoSegment, 0}, TextScreen{}.size());
  std::fill(text.begin(), text.end(), std::uint8_t{'*'});

  std::vector<std::uint8_t> tail = {static_cast<std::uint8_t>(full_name.size()), ' '};
  tail.insert(tail.end(), full_name.begin(), full_name.end());
  tail.push_back(0x0A);
  ListerRun run;
  run.result = platform::LoadAndExecute(*machine, BinDirectory() + "/MIKLOTE.EXE", tail);
  std::copy(text.begin(), text.end(), run.screen.begin());
  run.mode = machine->video().Mode();
  return run;
}

std::string RowText(const TextScreen& screen, std::size_t row) {
  std::string text;
  for (std::size_t column = 0; column < TextColumns; ++column) {
    text += static_cast<char>(screen[CellOffset(row, column)]);
  }
  return text;
}
std::string PageField(const TextScreen& screen) { return RowText(screen, 0).substr(68, 9); }

class ListerProgramTest : public ::testing::Test {
 protected:
  // The lister, a started program, takes its drives from the environment.
  void SetUp() override { setenv("MIK_DRIVE_D", directory.path().c_str(), 1); }
  void TearDown() override { unsetenv("MIK_DRIVE_D"); }

  test::PanelDirectory directory;
};

TEST_F(ListerProgramTest, ThirtyEightPanelsFitOnePageAndPageDownDoesNothing) {
  directory.WriteChain(38);
  const ListerRun shown = RunLister(directory.DosName("P001.PNL"), {});
  ASSERT_EQ(shown.result.error, platform::DosError::None);
  EXPECT_EQ(PageField(shown.screen), "Pag-01/01");
  EXPECT_EQ(RowText(shown.screen, 22).substr(40, 37),
            "\xBA"
            "038\xB3P038.PNL    \xB3"
            "CFG38       \xB3"
            "19\xB3"
            "2 \xBA");
  EXPECT_EQ(shown.mode, 2);  // the editor's text mode, kept

  const ListerRun paged = RunLister(directory.DosName("P001.PNL"), {keys::PgDn, keys::PgUp});
  EXPECT_EQ(paged.screen, shown.screen);
}

TEST_F(ListerProgramTest, ThirtyNinePanelsPutOneEntryOnASecondPage) {
  directory.WriteChain(39);
  const std::string first = directory.DosName("P001.PNL");
  const ListerRun second = RunLister(first, {keys::PgDn, keys::PgDn, keys::Enter});
  EXPECT_EQ(PageField(second.screen), "Pag-02/02");
  EXPECT_EQ(RowText(second.screen, 4).substr(0, 17),
            "\xBA"
            "039\xB3P039.PNL    ");
  for (std::size_t row = 5; row <= 22; ++row) {
    EXPECT_EQ(RowText(second.screen, row), RowText(PageTemplate(), row)) << row;
  }
  EXPECT_EQ(RowText(second.screen, 4).substr(40), RowText(PageTemplate(), 4).substr(40));

  const ListerRun back = RunLister(first, {keys::PgDn, keys::PgUp});
  EXPECT_EQ(back.screen, RunLister(first, {}).screen);
  EXPECT_EQ(PageField(back.screen), "Pag-01/02");
}

TEST_F(ListerProgramTest, EscEndsInColourTextModeWithExitCodeZero) {
  directory.WriteChain(2);
  const ListerRun run = RunLister(directory.DosName("P001.PNL"), {keys::Esc});
  EXPECT_EQ(run.result.error, platform::DosError::None);
  EXPECT_EQ(run.result.exit_code, 0);
  EXPECT_EQ(run.mode, 3);
  EXPECT_EQ(RowText(run.screen, 0), std::string(80, ' '));
}

TEST_F(ListerProgramTest, AMissingFirstPanelShowsNothingAndEndsWithStatusOne) {
  directory.WriteChain(3);
  const ListerRun run = RunLister(directory.DosName("NOPANEL.PNL"), {keys::Esc});
  EXPECT_EQ(run.result.error, platform::DosError::None);
  EXPECT_EQ(run.result.exit_code, 1);
  EXPECT_EQ(run.mode, 2);
  EXPECT_EQ(run.screen, [] {
    TextScreen marked;
    marked.fill('*');
    return marked;
  }());
}

TEST_F(ListerProgramTest, ShortNamesLeaveTheirColumnsBlank) {
  directory.WritePanel("A.PNL", "B", "EPSON", "3 ", "7 ");
  directory.WritePanel("B.PNL", "", "");
  const ListerRun run = RunLister(directory.DosName("a"), {});
  // "a" typed without extension is listed with it.
  EXPECT_EQ(RowText(run.screen, 4).substr(0, 37),
            "\xBA"
            "001\xB3"
            "a.PNL       \xB3"
            "EPSON       \xB3"
            "3 \xB3"
            "7 \xBA");
  EXPECT_EQ(RowText(run.screen, 5).substr(0, 37),
            "\xBA"
            "002\xB3"
            "B.PNL       \xB3            \xB3"
            "1 \xB3"
            "1 \xBA");
  for (std::size_t column = 0; column < 37; ++column) {
    EXPECT_EQ(run.screen[CellOffset(4, column) + 1], NormalAttribute);
  }
}

TEST_F(ListerProgramTest, ChainPanelsAreLookedForInTheFirstPanelsDirectory) {
  // The chain lies on drive D:, in a directory that is not the current one; names in the
  // headers carry no directory.
  std::filesystem::create_directories(directory.path() / "Obras");
  directory.WritePanel("Obras/CASA.PNL", "garagem", "FX");
  directory.WritePanel("Obras/GARAGEM.PNL", "", "LQ");
  directory.WritePanel("GARAGEM.PNL", "", "WRONG");
  const ListerRun run = RunLister("D:\\OBRAS\\casa.pnl", {});
  EXPECT_EQ(PageField(run.screen), "Pag-01/01");
  EXPECT_EQ(RowText(run.screen, 4).substr(5, 25),
            "casa.pnl    \xB3"
            "FX          ");
  EXPECT_EQ(RowText(run.screen, 5).substr(5, 25),
            "garagem.PNL \xB3"
            "LQ          ");
}

TEST_F(ListerProgramTest, ACircularChainIsListedUpToTwoHundredEntries) {
  directory.WritePanel("PA.PNL", "PB", "ONE");
  directory.WritePanel("PB.PNL", "PA", "TWO");
  const std::vector<platform::KeyWord> to_last(6, keys::PgDn);
  const ListerRun run = RunLister(directory.DosName("PA.PNL"), to_last);
  EXPECT_EQ(PageField(run.screen), "Pag-06/06");
  EXPECT_EQ(RowText(run.screen, 13).substr(0, 17),
            "\xBA"
            "200\xB3PB.PNL      ");
  EXPECT_EQ(RowText(run.screen, 14), RowText(PageTemplate(), 14));
}

// From a host shell, with the machine options: the window-less run opens text mode itself, and
// the screen dump shows the last page, as it was before Esc cleared the screen.
TEST_F(ListerProgramTest, StartedFromAShellItDumpsTheLastPageShown) {
  directory.WriteChain(40);
  const std::string keys_path = directory.Name("keys.txt");
  std::ofstream(keys_path) << "PgDn Esc\n";
  const std::string dump = directory.Name("screen.pbm");
  const std::string command = "cd '" + directory.path().string() + "' && " + BinDirectory() +
                              "/miklote --headless --keys " + keys_path + " --dump-screen " + dump +
                              " P001.PNL";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  platform::ImageReadResult read = platform::ReadImageFile(dump);
  ASSERT_TRUE(read.error.empty()) << read.error;
  platform::ScreenState expected;
  expected.mode = 3;
  const TextScreen page = RunLister(directory.DosName("P001.PNL"), {keys::PgDn}).screen;
  std::copy(page.begin(), page.end(), expected.video.begin());
  const platform::MonoBitmap want = platform::RenderScreenMono(expected);
  EXPECT_EQ(read.picture.bits, want.bits);
}

// A run that shows nothing (the first panel missing or no panel at all, none named) still
// leaves its dump, the blank screen; it ends with status 1 and says why on standard error.
TEST_F(ListerProgramTest, StartedFromAShellItDumpsABlankScreenWhenItShowsNothing) {
  directory.WriteChain(2);
  std::ofstream(directory.Name("TEXTO.PNL")) << "not a panel";  // shorter than a header
  const struct {
    std::string panel;
    std::string error;
  } cases[] = {
      {directory.Name("NOPANEL.PNL"), "miklote: cannot read the panel "},
      {directory.Name("TEXTO.PNL"), "miklote: cannot read the panel "},
      {"", "miklote: no panel named\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.panel);
    const std::string dump = directory.Name("screen.png");
    const std::string errors = directory.Name("errors.txt");
    std::filesystem::remove(dump);
    const std::string command = BinDirectory() + "/miklote --headless --dump-screen " + dump +
                                " " + c.panel + " 2>" + errors;
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream errors_in(errors);
    const std::string said{std::istreambuf_iterator<char>(errors_in),
                           std::istreambuf_iterator<char>()};
    EXPECT_EQ(said, c.panel.empty() ? c.error : c.error + c.panel + "\n");
    platform::ImageReadResult read = platform::ReadImageFile(dump);
    ASSERT_TRUE(read.error.empty()) << read.error;
    EXPECT_EQ(read.picture.width, 640);
    EXPECT_EQ(read.picture.height, 200);
    EXPECT_EQ(std::count(read.picture.bits.begin(), read.picture.bits.end(), 0),
              static_cast<std::ptrdiff_t>(read.picture.bits.size()));
  }
}

}  // namespace
}  // namespace batchlister
