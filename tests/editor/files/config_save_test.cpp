#include "editor/files/configuration_file.h"
#include "editor/files/configuration_save.h"
#include "fixtures/shell_fixture.h"

namespace editor::files {
namespace {

class ConfigSaveTest : public ui::testing::ShellTest {};

TEST_F(ConfigSaveTest, MikCnfIsWrittenAt1536BytesOnlyWhenAConfigurationChanged) {
  Start();
  editor().paths.home_directory = "HOME\\";
  std::filesystem::create_directories(root() / "HOME");
  SaveConfigurationFile(editor());
  EXPECT_FALSE(FileExists("HOME/MIK.CNF"));

  WriteFile("HOME/MIK.CNF", {9, 9, 9});
  editor().files.configurations[0] = 0x42;  // a reserved byte, written back as it is
  editor().files.configuration_changed = true;
  editor().paths.route = "D:\\";
  SaveConfigurationFile(editor());
  const std::vector<std::uint8_t> file = ReadFile("HOME/MIK.CNF");
  ASSERT_EQ(file.size(), 1536u) << "the old file is replaced without a question";
  EXPECT_TRUE(std::equal(editor().files.configurations.begin(), editor().files.configurations.end(),
                         file.begin()));
  EXPECT_TRUE(std::all_of(file.begin() + 1500, file.end(), [](std::uint8_t b) { return b == 0; }));
  EXPECT_TRUE(editor().paths.route.empty());
}

}  // namespace
}  // namespace editor::files
