// The editor's command line as a user gives it: -h, options it does not know, and the panel file
// it opens at start (from a shell or a file manager).

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/editor_fixture.h"
#include "fixtures/program_run.h"
#include "editor/ui/whole_file.h"
#include "platform/image_file.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using editor::testing::TempDirectory;

struct Ran {
  int status;
  std::string out;
  std::string err;
};

// Runs mik2d from `folder` with the home on PATH, `environment` ("NAME=value ...") and
// `machine_options` before `arguments`.
Ran RunIn(const TempDirectory& dir, const fs::path& folder, const std::string& arguments,
          const std::string& machine_options, const std::string& environment = "") {
  const fs::path program = MIK2D_PROGRAM;
  const std::string command = "cd '" + folder.string() + "' && " + testing::OwnStateHome(dir) +
                              environment + " PATH='" + program.parent_path().string() +
                              ":/usr/bin:/bin' '" + program.string() + "' " + machine_options +
                              " " + arguments + " >'" + (dir.root() / "out.txt").string() +
                              "' 2>'" + (dir.root() / "err.txt").string() + "'";
  const int status = std::system(command.c_str());
  const auto text = [&](const char* name) {
    const std::vector<std::uint8_t> bytes = testing::FileBytes(dir.root() / name);
    return std::string(bytes.begin(), bytes.end());
  };
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text("out.txt"), text("err.txt")};
}

// The keys of `script`, kept in keys.txt of `dir`, as the machine options of a headless run
// that dumps its panel and screen into `dir`.
std::string Scripted(const TempDirectory& dir, std::string_view script) {
  dir.Write("keys.txt", script);
  const fs::path root = dir.root();
  return "--headless --keys '" + (root / "keys.txt").string() + "' --dump-panel '" +
         (root / "panel.png").string() + "' --dump-screen '" + (root / "screen.pbm").string() +
         "'";
}

platform::MonoBitmap Picture(const fs::path& path) {
  const platform::ImageReadResult read = platform::ReadImageFile(path);
  EXPECT_TRUE(read.error.empty()) << read.error;
  return read.picture;
}

TEST(CommandLineProgramTest, DashHHelpsAndAnUnknownOptionIsRefusedBeforeAnyDisplay) {
  TempDirectory dir;
  const Ran help = RunIn(dir, dir.root(), "--help", "");
  ASSERT_EQ(help.status, 0);
  const Ran short_help = RunIn(dir, dir.root(), "-h", "");
  EXPECT_EQ(short_help.status, 0);
  EXPECT_EQ(short_help.out, help.out);
  EXPECT_NE(help.out.find("Usage: mik2d"), std::string::npos);

  // A display that does not answer would end the run with status 1 were it tried first.
  for (const char* arguments : {"--bogus", "-x PLANTA.PNL", "A.PNL B.PNL"}) {
    SCOPED_TRACE(arguments);
    const Ran refused = RunIn(dir, dir.root(), arguments, "", "DISPLAY=:97 WAYLAND_DISPLAY=");
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("Usage: mik2d"), std::string::npos) << refused.err;
  }
}

// The panel named on the command line is read as DISCO Painel Ler reads it: its drawing, and its
// name, which a save then offers, so the drawing goes back to the file it came from.
TEST(CommandLineProgramTest, APanelNamedAtStartIsReadAndSavedBackUnderItsName) {
  TempDirectory dir;
  const fs::path deep = dir.root() / "DESENHOS" / "PROJETOS" / "CASA";
  fs::create_directories(deep);
  fs::create_directories(dir.root() / "outro");
  const std::string draw = "F2 l Enter Right Right Right Enter Esc Esc\n";
  struct Case {
    const char* label;
    fs::path file;        // where the panel lies
    fs::path started_in;  // where the editor starts
    std::string argument;
  };
  const Case cases[] = {
      {"a DOS name in the current folder", dir.root() / "PLANTA.PNL", dir.root(), "planta"},
      {"a relative host path", dir.root() / "PLANTA.PNL", dir.root() / "outro", "../PLANTA.PNL"},
      {"an absolute path too long for the panel name", deep / "PLANTA.PNL", dir.root() / "outro",
       (deep / "PLANTA.PNL").string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove(c.file);
    // The first drawing: a line, saved where the case keeps it.
    ASSERT_EQ(RunIn(dir, c.file.parent_path(), "",
                    Scripted(dir, "Space " + draw + "F5 p g \"PLANTA\" Enter Esc s"))
                  .status,
              0);
    const std::vector<std::uint8_t> first = testing::FileBytes(c.file);
    ASSERT_FALSE(first.empty());

    // Opened by name: the drawing as saved, and nothing to ask at the exit.
    ASSERT_EQ(RunIn(dir, c.started_in, "'" + c.argument + "'", Scripted(dir, "Space Esc s"))
                  .status,
              0);
    EXPECT_EQ(Picture(dir.root() / "panel.png").bits, testing::PictureOfPanelFile(first).bits);

    // Changed and saved under the name offered: the same file, with both lines.
    ASSERT_EQ(RunIn(dir, c.started_in, "'" + c.argument + "'",
                    Scripted(dir, "Space F2 l Enter Down Down Enter Esc Esc F5 p g Enter s Esc s"))
                  .status,
              0);
    const std::vector<std::uint8_t> second = testing::FileBytes(c.file);
    EXPECT_NE(second, first);
    EXPECT_EQ(testing::PictureOfPanelFile(second).bits,
              Picture(dir.root() / "panel.png").bits);
    EXPECT_FALSE(fs::exists(c.started_in / "PLANTA.PNL") && c.started_in != c.file.parent_path());
  }
}

TEST(CommandLineProgramTest, AMissingPanelSaysSoAndTheEditorGoesOn) {
  TempDirectory dir;
  ASSERT_EQ(RunIn(dir, dir.root(), "NADA.PNL", Scripted(dir, "Space")).status, 0);
  EXPECT_TRUE(testing::StatusLineShows(Picture(dir.root() / "screen.pbm"), ui::OpenErrorMessage));
  ASSERT_EQ(RunIn(dir, dir.root(), "NADA.PNL", Scripted(dir, "Space Enter")).status, 0);
  EXPECT_FALSE(testing::StatusLineShows(Picture(dir.root() / "screen.pbm"), ui::OpenErrorMessage))
      << "a key, and the main loop";
}

}  // namespace
}  // namespace editor
