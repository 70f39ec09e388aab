#include "editor/files/configuration_file.h"
#include "editor/files/configuration_save.h"
#include "fixtures/shell_fixture.h"

namespace editor::files {
namespace {

class ConfigSaveTest : public ui::testing::ShellTest {};

// MIK.CNF goes to the user's configuration folder, made when missing; the home's stays.
TEST_F(ConfigSaveTest, MikCnfIsWrittenAt1536BytesOnlyWhenAConfigurationChanged) {
  Start();
  const editor::testing::ScopedEnvironment config_home("XDG_CONFIG_HOME",
                                                       (root() / "config").string());
  editor().paths.home_directory = "HOME\\";
  std::filesystem::create_directories(root() / "HOME");
  SaveConfigurationFile(editor());
  EXPECT_FALSE(FileExists("config")) << "nothing changed, nothing made";

  WriteFile("HOME/MIK.CNF", {9, 9, 9});
  editor().files.configurations[0] = 0x42;  // a reserved byte, written back as it is
  editor().files.configuration_changed = true;
  editor().paths.route = "D:\\";
  for (int save = 0; save < 2; ++save) {  // the folder made, then the file replaced in it
    SCOPED_TRACE(save);
    SaveConfigurationFile(editor());
    const std::vector<std::uint8_t> file = ReadFile("config/mik2d/MIK.CNF");
    ASSERT_EQ(file.size(), 1536u) << "an old file is replaced without a question";
    EXPECT_TRUE(std::equal(editor().files.configurations.begin(),
                           editor().files.configurations.end(), file.begin()));
    EXPECT_TRUE(
        std::all_of(file.begin() + 1500, file.end(), [](std::uint8_t b) { return b == 0; }));
    EXPECT_TRUE(editor().paths.route.empty());
    EXPECT_EQ(ReadFile("HOME/MIK.CNF"), (std::vector<std::uint8_t>{9, 9, 9}));
  }
}

// Where the host names no configuration folder at all, the home's file is replaced.
TEST_F(ConfigSaveTest, WithoutAUserFolderMikCnfGoesToTheHome) {
  Start();
  const editor::testing::ScopedEnvironment config_home("XDG_CONFIG_HOME", std::nullopt);
  const editor::testing::ScopedEnvironment home("HOME", std::nullopt);
  editor().paths.home_directory = "HOME\\";
  std::filesystem::create_directories(root() / "HOME");
  WriteFile("HOME/MIK.CNF", {9, 9, 9});
  editor().files.configuration_changed = true;
  SaveConfigurationFile(editor());
  EXPECT_EQ(ReadFile("HOME/MIK.CNF").size(), 1536u);
}

}  // namespace
}  // namespace editor::files
