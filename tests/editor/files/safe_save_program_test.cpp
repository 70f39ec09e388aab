// Saves that fail and panel files cut short, as a user meets them: mik2d headless, saving onto a
// full disk (a small file system of the test's own) or into a missing folder, and reading a
// damaged panel, checked in the files it leaves and the screen it ends on.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "formats/panel_file.h"
#include "fixtures/program_run.h"

namespace editor {
namespace {

using editor::testing::TempDirectory;
namespace fs = std::filesystem;

constexpr std::string_view DiagonalLine =
    "F2 l Enter Right Down Right Down Right Down Enter Esc Esc\n";

// A panel file of noise: every row differs, so it is as large as panel files get.
std::vector<std::uint8_t> NoisyPanelFile() {
  formats::PanelMemory panel;
  std::mt19937 random(7);
  for (int y = 0; y < formats::PanelRows; ++y) {
    for (std::uint8_t& byte : panel.Blocks().Row(y)) byte = static_cast<std::uint8_t>(random());
  }
  return formats::EncodePanelFile(panel.Blocks(), formats::PanelFormat::Columns80,
                                  formats::BlankPanelHeader());
}

class SafeSaveProgramTest : public ::testing::Test {
 protected:
  void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    dir_.Write(name, std::string(bytes.begin(), bytes.end()));
  }
  std::vector<std::uint8_t> Read(const std::string& name) {
    return testing::FileBytes(dir_.root() / name);
  }
  // The names in the test's directory that the program may have left, its own files aside.
  std::vector<std::string> LeftFiles() {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_.root())) {
      const std::string name = entry.path().filename().string();
      if (name != "keys.txt" && name != "output.txt" && name != "screen.png" && name != "state") {
        names.push_back(name);
      }
    }
    return names;
  }
  platform::MonoBitmap Screen() {
    const platform::ImageReadResult screen = platform::ReadImageFile(dir_.root() / "screen.png");
    EXPECT_TRUE(screen.error.empty()) << screen.error;
    return screen.picture;
  }

  TempDirectory dir_;
};

// Runs `body` in a child process with a private mount namespace, as root or, failing that, as
// root of a user namespace of its own. Returns the child's exit status; 77 when neither is
// allowed here.
int InMountNamespace(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWNS) != 0) {
      if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) _exit(77);
      std::ofstream("/proc/self/setgroups") << "deny";
      std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
      std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(77);
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

TEST_F(SafeSaveProgramTest, ASaveOntoAFullDiskKeepsTheOldPanelByteForByte) {
  const std::vector<std::uint8_t> old_panel(4000, 0xA5);
  const fs::path disk = dir_.root() / "DISCO";
  fs::create_directory(disk);
  const std::string script = "Enter\n" + std::string(DiagonalLine) +
                             "F5 p g \"DISCO\\\\PLANTA\" Enter s\n"  // "Sobrepor (S/N)?"
                             "Enter\n"  // "ATENCAO: Disco cheio.    [ENTER]-Continua."
                             "Esc s n\n";  // leave without saving
  const int status = InMountNamespace([&] {
    // One page: the old panel fills it, so the new one cannot get a byte.
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=4k") != 0) return 77;
    WriteFile("DISCO/PLANTA.PNL", old_panel);
    if (testing::RunProgram(dir_, script, "") != 0) return 1;
    if (Read("DISCO/PLANTA.PNL") != old_panel) return 2;
    if (std::distance(fs::directory_iterator(disk), fs::directory_iterator()) != 1) return 3;
    return 0;
  });
  if (status == 77) GTEST_SKIP() << "no small file system can be mounted here";
  EXPECT_NE(status, 1) << "the program failed";
  EXPECT_NE(status, 2) << "the old panel changed";
  EXPECT_NE(status, 3) << "a temporary file stayed";
  EXPECT_EQ(status, 0);
}

// A save killed half way leaves its temporary; the next save of that file clears it away.
TEST_F(SafeSaveProgramTest, TheNextSaveRemovesWhatAKilledSaveLeft) {
  WriteFile("PLANTA.PNL", {1, 2, 3});
  WriteFile(".PLANTA.PNL.5eed0001.tmp", NoisyPanelFile());
  const std::string script = "Enter\n" + std::string(DiagonalLine) +
                             "F5 p g \"PLANTA\" Enter s\n";  // "Sobrepor (S/N)?"
  ASSERT_EQ(testing::RunProgram(dir_, script, ""), 0);
  EXPECT_EQ(LeftFiles(), std::vector<std::string>{"PLANTA.PNL"});
  EXPECT_NE(Read("PLANTA.PNL"), (std::vector<std::uint8_t>{1, 2, 3}));
}

// A drive or a folder without a file name is no name: no hidden ".PNL" is written.
TEST_F(SafeSaveProgramTest, ANameWithoutABaseIsRefused) {
  fs::create_directory(dir_.root() / "SUB");
  for (std::string_view name : {"C:", "SUB\\\\"}) {
    SCOPED_TRACE(name);
    const std::string script = "Enter\n" + std::string(DiagonalLine) + "F5 p g \"" +
                               std::string(name) + "\" Enter\n";
    ASSERT_EQ(testing::RunProgram(dir_, script, "--dump-screen screen.png"), 0);
    EXPECT_TRUE(testing::StatusLineShows(Screen(), "Erro na gravacao do arquivo.  Tecle [ENTER]."));
    EXPECT_EQ(LeftFiles(), std::vector<std::string>{"SUB"});
    EXPECT_TRUE(fs::is_empty(dir_.root() / "SUB"));
  }
}

TEST_F(SafeSaveProgramTest, AFailedSaveAtTheExitAsksForTheNameAgain) {
  const std::string script = "Enter\n" + std::string(DiagonalLine) +
                             "Esc s s\n"              // leave, "Salvar PAINEL (S/N)?"
                             "\"NADA\\\\X\" Enter\n"  // no folder NADA: the save fails
                             "Enter\n"                // "Erro na gravacao do arquivo."
                             "Del Del Del Del Del Del Del Del Del Del \"BOM\" Enter\n";
  ASSERT_EQ(testing::RunProgram(dir_, script, ""), 0);
  EXPECT_EQ(LeftFiles(), std::vector<std::string>{"BOM.PNL"});

  const std::string leaving = "Enter\n" + std::string(DiagonalLine) +
                              "Esc s s \"NADA\\\\X\" Enter Enter\n"
                              "Esc\n"  // Esc at the name prompt leaves as it always did
                              "F5 p g \"OUTRO\" Enter\n";
  ASSERT_EQ(testing::RunProgram(dir_, leaving, ""), 0);
  EXPECT_EQ(LeftFiles(), std::vector<std::string>{"BOM.PNL"}) << "no key after the Esc was read";
}

// N to "Sobrepor" keeps that file, not the drawing's loss: the name is asked for again.
TEST_F(SafeSaveProgramTest, KeepingAnExistingFileAtTheExitAsksForTheNameAgain) {
  WriteFile("VELHO.PNL", {1, 2, 3});
  const std::string script = "Enter\n" + std::string(DiagonalLine) +
                             "Esc s s \"VELHO\" Enter\n"  // "Sobrepor (S/N)?"
                             "n\n"                         // keep VELHO.PNL
                             "Del Del Del Del Del \"NOVO\" Enter\n";
  ASSERT_EQ(testing::RunProgram(dir_, script, ""), 0);
  EXPECT_EQ(Read("VELHO.PNL"), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_FALSE(Read("NOVO.PNL").empty()) << "the drawing was saved under the second name";
}

TEST_F(SafeSaveProgramTest, APanelFileCutShortLoadsAndThenSaysSo) {
  std::vector<std::uint8_t> cut_short = NoisyPanelFile();
  cut_short.resize(cut_short.size() / 2);
  WriteFile("PLANTA.PNL", cut_short);
  ASSERT_EQ(testing::RunProgram(dir_, "Enter F5 p l s Enter Enter\n", "--dump-screen screen.png"),
            0);
  EXPECT_TRUE(testing::StatusLineShows(Screen(), "Arquivo de painel incompleto.  Tecle [ENTER]."));

  WriteFile("PLANTA.PNL", NoisyPanelFile());
  ASSERT_EQ(testing::RunProgram(dir_, "Enter F5 p l s Enter Enter\n", "--dump-screen screen.png"),
            0);
  EXPECT_FALSE(testing::StatusLineShows(Screen(), "Arquivo de painel incompleto.  Tecle [ENTER]."));
}

TEST_F(SafeSaveProgramTest, AFifoNamedAsAPanelIsNotFoundInsteadOfWaitedOn) {
  ASSERT_EQ(mkfifo((dir_.root() / "CANO.PNL").c_str(), 0644), 0);
  ASSERT_EQ(testing::RunProgram(dir_, "Enter F5 p l s Esc \"CANO\" Enter\n", "--dump-screen screen.png"),
            0);
  EXPECT_TRUE(testing::StatusLineShows(Screen(), "Erro na abertura do arquivo.   Tecle [ENTER]."));
}

}  // namespace
}  // namespace editor
