// The disk menu as a user runs it: mik2d, headless, saving and reading panels and screens, the
// exit's save questions, checked in the files it writes and the panel it dumps at its end.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "platform/image_file.h"
#include "fixtures/program_run.h"

namespace editor {
namespace {

using editor::testing::TempDirectory;
namespace fs = std::filesystem;

class DiskProgramTest : public ::testing::Test {
 protected:
  int Run(std::string_view script) {
    return testing::RunProgram(dir_, script, "--dump-panel panel.png");
  }
  std::vector<std::uint8_t> Read(const std::string& name) {
    return testing::FileBytes(dir_.root() / name);
  }
  platform::MonoBitmap DumpedPanel() {
    const platform::ImageReadResult panel = platform::ReadImageFile(dir_.root() / "panel.png");
    EXPECT_TRUE(panel.error.empty()) << panel.error;
    return panel.picture;
  }
  bool Exists(const std::string& name) { return fs::exists(dir_.root() / name); }

  TempDirectory dir_;
};


TEST_F(DiskProgramTest, TheExitAsksToSaveAChangedDrawingAndWritesItUnderTheNameGiven) {
  ASSERT_EQ(Run("Enter\n"
                "F2 l Enter Right Right Right Enter Esc Esc\n"  // a line: the drawing changed
                "Esc s\n"                                       // "Sair para o sistema (S/N)?"
                "s \"SAIDA\" Enter\n"),                         // "Salvar PAINEL (S/N)?"
            0);
  ASSERT_TRUE(Exists("SAIDA.PNL"));
  const std::vector<std::uint8_t> file = Read("SAIDA.PNL");
  EXPECT_EQ(std::string(file.begin() + 18, file.begin() + 30), "DUPLA       ");
  EXPECT_EQ(testing::PictureOfPanelFile(file).bits, DumpedPanel().bits);
  EXPECT_FALSE(Exists("MIK.CNF")) << "no configuration changed";
}

TEST_F(DiskProgramTest, APanelSavedWithARouteReadsBackOverAnotherDrawing) {
  fs::create_directories(dir_.root() / "DESENHOS");
  ASSERT_EQ(Run("Enter\n"
                "F5 r \"DESENHOS\" Enter Enter\n"  // refused: no closing backslash
                "Right Right Right Right Right Right Right Right \"\\\\\" Enter\n"
                "Esc\n"
                "F2 l Enter Down Down Down Enter Esc Esc\n"
                "F5 p g \"CASA\" Enter\n"
                "F2 l Enter Right Right Enter Esc Esc\n"  // a second line, then read CASA back
                "F5 p l s n Enter Enter\n"                // not saved over: read over it
                "Esc s\n"),
            0);
  ASSERT_TRUE(Exists("DESENHOS/CASA.PNL"));
  EXPECT_EQ(testing::PictureOfPanelFile(Read("DESENHOS/CASA.PNL")).bits, DumpedPanel().bits)
      << "Sobrepor leaves exactly the saved drawing, and the exit had nothing to ask";
}

// A new file's name is stored in upper case, as DOS stored it; a file that exists keeps its own.
TEST_F(DiskProgramTest, ANewFileIsNamedInUpperCaseAndAnOldOneKeepsItsCase) {
  dir_.Write("casa.pnl", "");
  ASSERT_EQ(Run("Enter\n"
                "F2 l Enter Right Right Right Enter Esc Esc\n"
                "F5 p g \"Casa.Pnl\" Enter s\n"  // there already: Sobrepor
                "Esc s\n"),
            0);
  EXPECT_EQ(testing::PictureOfPanelFile(Read("casa.pnl")).bits, DumpedPanel().bits);
  ASSERT_EQ(Run("Enter\n"
                "F2 l Enter Right Right Right Enter Esc Esc\n"
                "F5 p g \"planta\" Enter\n"  // new: PLANTA.PNL
                "F5 t g \"quadro\" Enter\n"  // a screen file, new
                "Esc s\n"),
            0);
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir_.root())) {
    names.insert(entry.path().filename().string());
  }
  EXPECT_TRUE(names.count("PLANTA.PNL")) << "not planta.PNL";
  EXPECT_TRUE(names.count("QUADRO.TEL"));
  EXPECT_TRUE(names.count("casa.pnl"));
  EXPECT_FALSE(names.count("planta.PNL") || names.count("CASA.PNL") || names.count("Casa.Pnl"));
}

TEST_F(DiskProgramTest, AScreenFileIsWrittenWhole) {
  ASSERT_EQ(Run("Enter\n"
                "F5 t g \"QUADRO\" Enter\n"
                "Esc s\n"),
            0);
  EXPECT_EQ(Read("QUADRO.TEL").size(), 16896u);
}

TEST_F(DiskProgramTest, CreatingAConfigurationWritesTheUsersMikCnfAtExitAndOnlyThen) {
  // A home directory of its own, so that the build's is never written.
  const fs::path program = MIK2D_PROGRAM;
  const fs::path home = dir_.root() / "HOME";
  fs::create_directories(home);
  fs::copy_file(program, home / "mik2d");
  fs::copy_file(program.parent_path() / "CARTA3.LET", home / "CARTA3.LET");
  const auto run = [&](std::string_view script) {
    dir_.Write("keys.txt", script);
    const std::string command = "cd '" + dir_.root().string() + "' && " +
                                editor::testing::OwnStateHome(dir_) + "XDG_CONFIG_HOME='" +
                                (dir_.root() / "config").string() + "' PATH='" + home.string() +
                                ":/usr/bin:/bin' mik2d --headless --keys keys.txt >output.txt 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  // IMPRESSAO, Configurar, Criar: the name, then the six fields as they stand.
  ASSERT_EQ(run("Enter  F6 c c \"nova\" Enter  Enter Enter Enter Enter Enter Enter  Esc Esc Esc"
                "  Esc s"),
            0);
  // In the user's configuration folder, not in the home.
  EXPECT_FALSE(Exists("HOME/MIK.CNF"));
  std::vector<std::uint8_t> file = Read("config/mik2d/MIK.CNF");
  ASSERT_EQ(file.size(), 1536u);
  EXPECT_EQ(file[29], 2) << "two configurations";
  EXPECT_EQ(std::string(file.begin() + 30 + 98, file.begin() + 30 + 98 + 12), "NOVA        ");

  // A run that changes no configuration leaves the file as it is.
  file[0] = 0x42;
  {
    std::ofstream out(dir_.root() / "config" / "mik2d" / "MIK.CNF", std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
  }
  ASSERT_EQ(run("Enter  Esc s"), 0);
  EXPECT_EQ(Read("config/mik2d/MIK.CNF"), file);
}

}  // namespace
}  // namespace editor
