// Macros across runs of the editor as a user runs it: mik2d, headless, typing a key script.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "fixtures/editor_fixture.h"
#include "fixtures/program_run.h"
#include "platform/image_file.h"

namespace editor {
namespace {

namespace fs = std::filesystem;

class MacroProgramTest : public ::testing::Test {
 protected:
  // Runs mik2d from the temporary directory with its home directory on PATH, dumping the panel
  // into `panel`; returns its exit status.
  int Run(std::string_view script, const std::string& panel) {
    return testing::RunProgram(dir, script, "--dump-panel " + panel);
  }

  platform::MonoBitmap Picture(const std::string& name) {
    platform::ImageReadResult read = platform::ReadImageFile(dir.root() / name);
    EXPECT_TRUE(read.error.empty()) << read.error;
    return read.picture;
  }

  editor::testing::TempDirectory dir;
};

TEST_F(MacroProgramTest, AMacroRecordedInOneRunDrawsTheSamePanelInTheNext) {
  // Recording: a line through TELA, the help window opened and closed, then Alt+F5 to stop.
  ASSERT_EQ(Run("Space Alt+F5 Enter  F2 l Enter Right Right Down Enter Esc Esc  F1 F1 Esc"
                "  Alt+F5 \"DEMO\" Enter",
                "recorded.pbm"),
            0);
  EXPECT_EQ(fs::file_size(dir.root() / "DEMO.MAC"), 2u * 13) << "13 keys, two bytes each";
  const platform::MonoBitmap recorded = Picture("recorded.pbm");
  ASSERT_TRUE(std::any_of(recorded.bits.begin(), recorded.bits.end(), [](auto b) { return b; }))
      << "the line reached the panel";

  ASSERT_EQ(Run("Space Alt+F6 Esc \"DEMO\" Enter", "played.pbm"), 0);
  EXPECT_EQ(Picture("played.pbm").bits, recorded.bits);
  ASSERT_EQ(Run("Space Alt+F8 Esc \"DEMO\" Enter", "silent.pbm"), 0);
  EXPECT_EQ(Picture("silent.pbm").bits, recorded.bits);
}

}  // namespace
}  // namespace editor
