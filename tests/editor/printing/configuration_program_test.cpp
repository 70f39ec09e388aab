// The CONFIGURAR commands as a user runs them: mik2d, headless, checked on the screen it shows
// when the script ends.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "fixtures/program_run.h"

namespace editor {
namespace {

using editor::testing::TempDirectory;

// A name refused by Criar, Alterar or Eliminar is answered on a status line of its own, not
// after the name just typed. Each script ends while the message waits for its key.
TEST(ConfigurationProgramTest, ARefusedNameIsAnsweredOnAClearedStatusLine) {
  struct Case {
    std::string_view keys;
    std::string_view message;
  };
  // Eliminar needs a second configuration first.
  for (const Case& c : {
           Case{"F6 c c \"dupla\" Enter", "Configuracao ja existe. Tecle [ENTER]."},
           Case{"F6 c a \"nada\" Enter", "Configuracao nao existe. Tecle [ENTER]."},
           Case{"F6 c a \"hp-laserjet\" Enter", "HP-LASERJET nao pode ser modificado."},
           Case{"F6 c c \"nova\" Enter Enter Enter Enter Enter Enter Enter e \"nada\" Enter",
                "Configuracao nao existe. Tecle [ENTER]."},
       }) {
    TempDirectory dir;
    const std::string script = "Enter " + std::string(c.keys);
    ASSERT_EQ(editor::testing::RunProgram(dir, script, "--dump-screen screen.pbm"), 0);
    const platform::ImageReadResult screen = platform::ReadImageFile(dir.root() / "screen.pbm");
    ASSERT_TRUE(screen.error.empty()) << screen.error;
    EXPECT_TRUE(editor::testing::StatusLineShows(screen.picture, c.message)) << c.keys;
  }
}

}  // namespace
}  // namespace editor
