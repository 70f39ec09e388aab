// The editor started as a user starts it without its home on PATH: by its path from another
// directory. It finds its home beside the running program; a start-up that fails says why and
// ends with status 1.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "editor/program/memory_plan.h"
#include "fixtures/editor_fixture.h"
#include "fixtures/program_run.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using editor::testing::TempDirectory;

constexpr std::string_view Script = "Space Esc N";  // start-up, then the main loop

// Runs `program` by its path from `dir` with a PATH that does not hold it and the `settings`
// ("NAME=value ..."); what it prints goes to output.txt. Its exit status, or -1.
int RunByPath(const TempDirectory& dir, const fs::path& program, std::string_view settings) {
  dir.Write("keys.txt", Script);
  const std::string command =
      "cd '" + dir.root().string() + "' && env PATH=/usr/bin:/bin " + "XDG_STATE_HOME='" +
      (dir.root() / "state").string() + "' " + std::string(settings) + " '" + program.string() +
      "' --headless --keys keys.txt --dump-screen screen.pbm" + " >output.txt 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Output(const TempDirectory& dir) {
  const std::vector<std::uint8_t> bytes = testing::FileBytes(dir.root() / "output.txt");
  return std::string(bytes.begin(), bytes.end());
}

TEST(HomeProgramTest, StartedByItsPathTheEditorFindsItsHomeBesideIt) {
  TempDirectory by_path;
  ASSERT_EQ(RunByPath(by_path, MIK2D_PROGRAM, ""), 0) << Output(by_path);
  TempDirectory on_path;
  ASSERT_EQ(testing::RunProgram(on_path, Script, "--dump-screen screen.pbm"), 0);
  const std::vector<std::uint8_t> screen = testing::FileBytes(by_path.root() / "screen.pbm");
  EXPECT_FALSE(screen.empty());
  EXPECT_EQ(screen, testing::FileBytes(on_path.root() / "screen.pbm"))
      << "the same main loop as with the home on PATH";
}

TEST(HomeProgramTest, AStartUpThatFailsEndsWithStatusOne) {
  struct Case {
    const char* name;
    bool program_alone;  // a copy of the program in a directory without its files
    std::string_view settings;
    std::string_view message;
  };
  for (const Case& c :
       {Case{"no default font", true, "", "Nao existe o arquivo CARTA3.LET"},
        Case{"too little memory", false, "MIK_MEMORY_KB=64", program::ModuleSizeError}}) {
    SCOPED_TRACE(c.name);
    TempDirectory dir;
    fs::path program = MIK2D_PROGRAM;
    if (c.program_alone) {
      fs::create_directories(dir.root() / "alone");
      fs::copy_file(program, dir.root() / "alone/mik2d");
      program = dir.root() / "alone/mik2d";
    }
    EXPECT_EQ(RunByPath(dir, program, c.settings), 1);
    EXPECT_NE(Output(dir).find(c.message), std::string::npos) << Output(dir);
  }
}

// A folder on PATH gets a drive letter (Z: for the first), which is write-protected unless it
// is the home: a save onto it meets DOS's critical error, and Esc gives the save up.
TEST(HomeProgramTest, TheDriveOfAPathFolderOtherThanTheHomeIsWriteProtected) {
  TempDirectory dir;
  // The folder lies outside the start directory, so it gets a letter of its own.
  fs::create_directory(dir.root() / "tools");
  fs::create_directory(dir.root() / "drawings");
  dir.Write("drawings/keys.txt",
            "Enter F2 l Enter Right Enter Esc Esc\n"
            "F5 p g \"Z:TW\" Enter\n");
  const fs::path program = MIK2D_PROGRAM;
  const std::string command = "cd '" + (dir.root() / "drawings").string() + "' && " +
                              testing::StateHomeSetting(dir.root() / "state") + "PATH='" +
                              (dir.root() / "tools").string() + ":" +
                              program.parent_path().string() + ":/usr/bin:/bin' '" +
                              program.string() +
                              "' --headless --keys keys.txt --dump-screen screen.pbm >output.txt 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const platform::ImageReadResult screen =
      platform::ReadImageFile(dir.root() / "drawings" / "screen.pbm");
  ASSERT_TRUE(screen.error.empty()) << screen.error;
  EXPECT_TRUE(testing::StatusLineShows(screen.picture,
                                       "Erro de entrada/saida. Corrija e tecle [ENTER]."));
  EXPECT_TRUE(fs::is_empty(dir.root() / "tools"));
}

// MIK_DRIVE_C names C:, but names without a drive are taken from the start directory: one
// outside it is said on stderr, so files do not seem to vanish.
TEST(HomeProgramTest, AStartOutsideMikDriveCIsSaid) {
  TempDirectory dir;
  fs::create_directories(dir.root() / "elsewhere");
  fs::create_directories(dir.root() / "state");
  const struct {
    std::string drive_c;
    bool said;
  } cases[] = {
      {(dir.root() / "elsewhere").string(), true},
      {dir.root().string(), false},
      {(dir.root() / "state" / "..").string(), false},  // the same folder by another path
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.drive_c);
    ASSERT_EQ(RunByPath(dir, MIK2D_PROGRAM, "MIK_DRIVE_C='" + c.drive_c + "'"), 0);
    EXPECT_EQ(Output(dir).find("MIK_DRIVE_C is " + c.drive_c + ", but the program started in") !=
                  std::string::npos,
              c.said)
        << Output(dir);
  }
}

}  // namespace
}  // namespace editor
