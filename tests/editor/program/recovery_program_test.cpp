// The recovery copy as a user meets it: an editor that ends without its exit sequence (here the
// end of its key script) keeps its drawing in the state folder, and the next editor offers it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/image_file.h"
#include "fixtures/program_run.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using editor::testing::FileBytes;
using editor::testing::InkOf;
using editor::testing::RunProgram;
using editor::testing::TempDirectory;

// Saves an empty CASA.PNL (the panel gets its name), pages to window column 4 and draws a line
// that is still only on the screen when the script ends.
constexpr std::string_view UnsavedDrawing =
    "Enter\n"
    "F5 p g \"CASA\" Enter\n"
    "F9 Right Esc\n"
    "F2 l Enter Right Right Right Enter Esc Esc\n";

std::vector<fs::path> FilesIn(const fs::path& folder, std::string_view prefix) {
  std::vector<fs::path> found;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
  }
  return found;
}


platform::MonoBitmap ReadPicture(const fs::path& path) {
  platform::ImageReadResult read = platform::ReadImageFile(path);
  EXPECT_TRUE(read.error.empty()) << read.error;
  return read.picture;
}

class RecoveryProgramTest : public ::testing::Test {
 protected:
  fs::path State() const { return dir_.root() / "state"; }
  fs::path Copies() const { return State() / "mik2d"; }
  // The drawing as the panel holds it once a menu has stored the screen.
  platform::MonoBitmap ReferenceDrawing() {
    TempDirectory reference;
    EXPECT_EQ(RunProgram(reference, std::string(UnsavedDrawing) + "F2 Esc\n",
                         "--dump-panel panel.png"),
              0);
    return ReadPicture(reference.root() / "panel.png");
  }

  TempDirectory dir_;
};

TEST_F(RecoveryProgramTest, AnUnsavedDrawingComesBackWithItsNameAndWindow) {
  ASSERT_EQ(RunProgram(dir_, UnsavedDrawing, "", testing::StateHomeSetting(State())), 0);
  ASSERT_EQ(FilesIn(Copies(), "mik2d-").size(), 1u) << "the copy stays; the lock file goes";

  // S: the drawing is back as the panel, marked as changed, so the exit offers to save it under
  // its own name; the window is where it was, the line on the screen at x 320..380.
  ASSERT_EQ(RunProgram(dir_,
                       "Enter\n"
                       "s\n"                // "Recuperar o desenho interrompido (S/N)?"
                       "Esc s s Enter s\n",  // leave, saving over CASA.PNL as the field offers
                       "--dump-screen screen.png", testing::StateHomeSetting(State())),
            0);
  ASSERT_TRUE(fs::exists(dir_.root() / "CASA.PNL"));
  EXPECT_EQ(InkOf(testing::PictureOfPanelFile(FileBytes(dir_.root() / "CASA.PNL"))), InkOf(ReferenceDrawing()));
  const platform::MonoBitmap screen = ReadPicture(dir_.root() / "screen.png");
  for (int x = 330; x <= 380; x += 10) EXPECT_TRUE(screen.Get(x, 96)) << x;  // past the cursor
  EXPECT_TRUE(FilesIn(Copies(), "mik2d-").empty()) << "the exit sequence keeps nothing";
}

TEST_F(RecoveryProgramTest, NoSetsTheCopyAsideAsAPanelFileAndTheNextStartAsksNothing) {
  ASSERT_EQ(RunProgram(dir_, UnsavedDrawing, "", testing::StateHomeSetting(State())), 0);
  ASSERT_EQ(RunProgram(dir_, "Enter n\n", "--dump-panel first.png", testing::StateHomeSetting(State())), 0);
  EXPECT_TRUE(InkOf(ReadPicture(dir_.root() / "first.png")).empty()) << "nothing was loaded";
  const std::vector<fs::path> aside = FilesIn(Copies(), "interrompido-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(aside[0].extension(), ".pnl");
  EXPECT_EQ(InkOf(testing::PictureOfPanelFile(FileBytes(aside[0]))), InkOf(ReferenceDrawing()));
  EXPECT_TRUE(FilesIn(Copies(), "mik2d-").empty());

  // Without a copy the start goes straight to the main loop: "s" is no answer there, F2 l
  // draws at once.
  ASSERT_EQ(RunProgram(dir_, "Enter F2 l Enter Right Enter Esc Esc F2 Esc\n",
                       "--dump-panel second.png", testing::StateHomeSetting(State())),
            0);
  EXPECT_FALSE(InkOf(ReadPicture(dir_.root() / "second.png")).empty());
  EXPECT_EQ(FilesIn(Copies(), "interrompido-").size(), 1u);
}

// Process numbers repeat: in a PID namespace of its own (a container, a sandbox) the editor is
// always process 1. The second run must still take the first run's copy for someone else's.
TEST_F(RecoveryProgramTest, ACopyLeftUnderTheSameProcessNumberIsStillOffered) {
  const std::string probe =
      "unshare -rpf --mount-proc true 2>'" + (dir_.root() / "unshare.txt").string() + "'";
  if (std::system(probe.c_str()) != 0) GTEST_SKIP() << "no PID namespaces here";
  const std::string as_process_one =
      testing::StateHomeSetting(State()) + "unshare -rpf --mount-proc env ";
  ASSERT_EQ(RunProgram(dir_, UnsavedDrawing, "", as_process_one), 0);
  ASSERT_EQ(FilesIn(Copies(), "mik2d-").size(), 1u);

  // n: the copy is set aside, not deleted; nothing of the second run stays.
  ASSERT_EQ(RunProgram(dir_, "Enter n\n", "", as_process_one), 0);
  const std::vector<fs::path> aside = FilesIn(Copies(), "interrompido-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(InkOf(testing::PictureOfPanelFile(FileBytes(aside[0]))), InkOf(ReferenceDrawing()));
  EXPECT_TRUE(FilesIn(Copies(), "mik2d-").empty());
}

TEST_F(RecoveryProgramTest, ADamagedCopyIsSaidAndKeptAside) {
  ASSERT_EQ(RunProgram(dir_, UnsavedDrawing, "", testing::StateHomeSetting(State())), 0);
  const std::vector<fs::path> left = FilesIn(Copies(), "mik2d-");
  ASSERT_EQ(left.size(), 1u);
  // Cut short as a full disk or a crash in the middle of a copy leaves it.
  std::vector<std::uint8_t> damaged = FileBytes(left[0]);
  damaged.resize(damaged.size() / 2);
  dir_.Write(fs::relative(left[0], dir_.root()),
             std::string_view(reinterpret_cast<const char*>(damaged.data()), damaged.size()));

  // S; the script ends while the message waits for its key.
  ASSERT_EQ(RunProgram(dir_, "Enter s\n", "--dump-screen screen.png",
                       testing::StateHomeSetting(State())),
            0);
  EXPECT_TRUE(testing::StatusLineShows(ReadPicture(dir_.root() / "screen.png"),
                                       "Arquivo de painel incompleto.  Tecle [ENTER]."));
  const std::vector<fs::path> aside = FilesIn(Copies(), "interrompido-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(FileBytes(aside[0]), damaged);
  EXPECT_FALSE(fs::exists(left[0])) << "set aside, so never offered again";
}

TEST_F(RecoveryProgramTest, AStateFolderThatCannotBeUsedIsSaidAtStart) {
  dir_.Write("state-file", "a file where the state folder should be");
  // The script ends while the notice waits for its key.
  ASSERT_EQ(RunProgram(dir_, "Enter\n", "--dump-screen screen.png",
                       testing::StateHomeSetting(dir_.root() / "state-file")),
            0);
  const std::vector<std::uint8_t> output = FileBytes(dir_.root() / "output.txt");
  EXPECT_NE(std::string(output.begin(), output.end()).find("mik2d: no recovery copy can be kept"),
            std::string::npos);
  EXPECT_TRUE(testing::StatusLineShows(ReadPicture(dir_.root() / "screen.png"),
                                       "Sem copia de recuperacao: pasta de estado inutilizavel.  Tecle [ENTER]."));
}

}  // namespace
}  // namespace editor
