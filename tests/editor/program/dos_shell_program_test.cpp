// The DOS shell item as a user runs it: mik2d, headless, the key script typing into the shell
// that runs on the machine's terminal, then into the editor again.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/program_run.h"

namespace editor {
namespace {

using editor::testing::FileBytes;
using editor::testing::RunProgram;
using editor::testing::TempDirectory;

// Past the start-up picture, a line from (320, 96) to (380, 96) with the TELA line tool.
constexpr std::string_view DrawALine = "Enter F2 l Enter Right Right Right Enter Esc Esc\n";

std::string TextOf(const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = FileBytes(path);
  return {bytes.begin(), bytes.end()};
}

class DosShellProgramTest : public ::testing::Test {
 protected:
  // The shell every run starts: the plain POSIX shell, with no start-up files of the user's.
  void SetUp() override { setenv("COMSPEC", "/bin/sh", 1); }

  int Run(const TempDirectory& dir, const std::string& script) {
    return RunProgram(dir, script, "--dump-screen screen.pbm --dump-panel panel.pbm");
  }
};

TEST_F(DosShellProgramTest, TheScriptTypesIntoTheShellAndExitComesBackToTheDrawing) {
  TempDirectory with_shell;
  ASSERT_EQ(
      Run(with_shell, std::string(DrawALine) + "F7 d\n"  // UTILITARIOS, Dos
                                               "\"tty >SAIDA.TXT; echo $TERM >>SAIDA.TXT\" Enter\n"
                                               "\"exit\" Enter\n"
                                               "Esc S\n"),  // the exit question
      0);
  const std::string shell_saw = TextOf(with_shell.root() / "SAIDA.TXT");
  EXPECT_TRUE(shell_saw.starts_with("/dev/pts/")) << shell_saw;
  EXPECT_TRUE(shell_saw.ends_with("\nxterm\n")) << "the shell ran on the machine's terminal";

  TempDirectory without_shell;
  ASSERT_EQ(Run(without_shell, std::string(DrawALine) + "Esc S\n"), 0);
  EXPECT_EQ(FileBytes(with_shell.root() / "screen.pbm"),
            FileBytes(without_shell.root() / "screen.pbm"))
      << "the graphics screen came back from the panel, and the keys after exit reached the editor";
  EXPECT_EQ(FileBytes(with_shell.root() / "panel.pbm"),
            FileBytes(without_shell.root() / "panel.pbm"));
}

// The banner says "digite EXIT": EXIT leaves bash and sh as exit does, and a user's own ENV file
// is still read by sh.
TEST_F(DosShellProgramTest, ExitInCapitalsLeavesTheShellsTheEditorStarts) {
  for (const char* shell : {"/bin/sh", "/bin/bash"}) {
    SCOPED_TRACE(shell);
    TempDirectory dir;
    dir.Write("user.env", "echo proprio >>SAIDA.TXT\n");
    // HOME is the test's folder, so no start-up file of the user's own is read.
    const std::string settings = "COMSPEC=" + std::string(shell) + " HOME='" +
                                 dir.root().string() + "' ENV='" +
                                 (dir.root() / "user.env").string() + "' ";
    ASSERT_EQ(RunProgram(dir,
                         "Enter F7 d \"echo dentro >>SAIDA.TXT\" Enter \"EXIT\" Enter\n"
                         "\"echo depois >>SAIDA.TXT\" Enter Esc S\n",
                         "", settings),
              0);
    const std::string said = TextOf(dir.root() / "SAIDA.TXT");
    EXPECT_NE(said.find("dentro\n"), std::string::npos) << said;
    EXPECT_EQ(said.find("depois"), std::string::npos) << "EXIT left the shell: " << said;
    if (std::string(shell) == "/bin/sh") {
      EXPECT_TRUE(said.starts_with("proprio\n")) << said;
    }
  }
}

// The shell takes characters, not the editor's accent keys: "ç" is "ç" there, not "'c".
TEST_F(DosShellProgramTest, AccentedLettersReachTheShellAsThemselves) {
  TempDirectory dir;
  EXPECT_EQ(Run(dir, "Enter F7 d \"echo ação Ü >SAIDA.TXT\" Enter \"exit\" Enter"), 0);
  EXPECT_EQ(TextOf(dir.root() / "SAIDA.TXT"), "ação Ü\n");
}

TEST_F(DosShellProgramTest, AShellLeftOpenWhenTheScriptEndsIsHungUpAndTheEditorEnds) {
  TempDirectory dir;
  EXPECT_EQ(Run(dir, "Enter F7 d \"echo ola >SAIDA.TXT\" Enter"), 0);
  EXPECT_EQ(TextOf(dir.root() / "SAIDA.TXT"), "ola\n");
}

}  // namespace
}  // namespace editor
