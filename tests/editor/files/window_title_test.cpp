// The window's title: the panel's name and the mark of unsaved changes, as a table, and in a real
// window as a user works.

#include "editor/files/window_title.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "fixtures/program_run.h"
#include "fixtures/x_display.h"

namespace editor {
namespace {

std::array<char, 30> Name(std::string_view text) {
  std::array<char, 30> name;
  name.fill(' ');
  std::copy(text.begin(), text.end(), name.begin());
  return name;
}

TEST(WindowTitleTest, TheFileNameOfThePanelAndAMarkWhileModified) {
  struct Case {
    std::string_view panel_name;
    bool modified;
    std::string title;
  };
  const Case cases[] = {
      {"", false, "MIK2D"},
      {"", true, "*MIK2D"},
      {"PLANTA.PNL", false, "PLANTA.PNL - MIK2D"},
      {"PLANTA.PNL", true, "*PLANTA.PNL - MIK2D"},
      {"A:\\OBRAS\\CASA.PNL", false, "CASA.PNL - MIK2D"},
      {"Z:\\casa.pnl", true, "*casa.pnl - MIK2D"},
      {"123456789012345678901234", false, "MIK2D"},  // all 24 characters: no name
      {"12345678901234567890123", false, "12345678901234567890123 - MIK2D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel_name);
    EXPECT_EQ(files::WindowTitle(Name(c.panel_name), c.modified), c.title);
  }
  std::array<char, 30> nul_ended{};
  const std::string_view text = "X.PNL";
  std::copy(text.begin(), text.end(), nul_ended.begin());
  EXPECT_EQ(files::WindowTitle(nul_ended, false), "X.PNL - MIK2D");
}

// The panel named on the command line names the window once read; a figure marks it, a save
// takes the mark away.
TEST(WindowTitleWindowTest, TheWindowShowsThePanelAndItsUnsavedChanges) {
  if (!testing::XToolsInstalled()) GTEST_SKIP() << "Xvfb, xdotool or xwd is not installed";
  testing::TempDirectory dir;
  ASSERT_EQ(testing::RunProgram(dir, "Space F2 l Enter Right Enter Esc Esc "
                                     "F5 p g \"PLANTA\" Enter Esc s",
                                ""),
            0);
  ASSERT_TRUE(std::filesystem::exists(dir.root() / "PLANTA.PNL"));

  testing::XServer server(1280, 1024);
  ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
  const std::filesystem::path program = MIK2D_PROGRAM;
  testing::BackgroundProgram editor(
      dir.root(), program,
      {{"DISPLAY", server.display()},
       {"SDL_VIDEODRIVER", "x11"},
       {"SDL_AUDIODRIVER", "alsa"},
       {"MIK_BUSY_WAIT_NS", "0"},
       {"XDG_STATE_HOME", (dir.root() / "state").string()},
       {"PATH", program.parent_path().string() + ":/usr/bin:/bin"}},
      {"planta"});  // the name as typed, its extension completed
  const std::string window = testing::FindWindow(server.display(), "MIK2D");
  ASSERT_FALSE(window.empty());
  EXPECT_TRUE(testing::WindowTitleComesToBe(server.display(), window, "MIK2D"))
      << "the start-up picture, before the panel is read";

  testing::PressKeys(server.display(), window, "space");
  EXPECT_TRUE(testing::WindowTitleComesToBe(server.display(), window, "planta.PNL - MIK2D"));
  // Each key once the editor has done the one before: Linha reads its keys with the type-ahead
  // flushed.
  ASSERT_EQ(testing::PressKeysInTurn(server.display(), window,
                                     "F2 l Return Down Return Escape Escape"),
            "");
  EXPECT_TRUE(testing::WindowTitleComesToBe(server.display(), window, "*planta.PNL - MIK2D"));
  ASSERT_EQ(testing::PressKeysInTurn(server.display(), window, "F5 p g Return"), "");
  testing::PressKeys(server.display(), window, "s");
  EXPECT_TRUE(testing::WindowTitleComesToBe(server.display(), window, "planta.PNL - MIK2D"));
}

}  // namespace
}  // namespace editor
