/*
 * Checks how files are read into memory areas of fixed size: first the general reader, then the
 * loading of MIK.CNF into the editor's configuration area. Files are written to a temporary
 * directory and read through the test editor's DOS file layer. The configuration tests share a
 * fixture whose Load writes the home's file, runs the loader and returns what it printed; area()
 * then shows the outcome. A silent load goes with an area filled from a file, a warning with the
 * built-in area.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/files/area_reader.h"
#include "editor/files/configuration_file.h"
#include "fixtures/editor_fixture.h"
#include "formats/configuration_area.h"
#include "platform/dos_files.h"

namespace editor::files {
namespace {

using editor::testing::TempDirectory;
using editor::testing::TestEditor;

// The bytes step by 7 modulo 256, so neighbours differ and a shifted copy shows: seed 3 gives 3,
// 10, 17, and at i = 37 the sum 262 wraps to 6.
std::string Bytes(std::size_t count, int seed) {
  std::string bytes(count, '\0');
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>((i * 7 + seed) & 0xFF);
  return bytes;
}

TEST(AreaReaderTest, AFileIsPlacedWholeButNeverPastTheArea) {
  TempDirectory dir;
  TestEditor test;
  platform::DosFiles& files = test.machine->files();
  constexpr std::size_t Area = 1300;  // not a multiple of the 512-byte pieces
  constexpr std::uint8_t Guard = 0xEE;
  struct Case {
    std::size_t file_bytes;
    bool too_long;
  };
  // 1024 ends exactly on a piece boundary, while 1300 is two pieces and 276 bytes. A file of
  // exactly 1300 bytes is not too long; one of 1301 is.
  for (const Case& c : {Case{0, false}, Case{700, false}, Case{1024, false}, Case{Area, false},
                        Case{Area + 1, true}, Case{5000, true}}) {
    SCOPED_TRACE(c.file_bytes);
    const std::string content = Bytes(c.file_bytes, 3);
    dir.Write("DATA.BIN", content);
    std::vector<std::uint8_t> buffer(Area + 64, Guard);
    // The reader is given the first 1300 bytes only. The 64 after them belong to the same vector,
    // so a write past the area would change a guard byte there.
    AreaRead read = ReadFileIntoArea(files, "DATA.BIN", std::span(buffer).first(Area));
    ASSERT_TRUE(read.opened());
    const std::size_t placed = std::min(c.file_bytes, Area);
    EXPECT_EQ(read.bytes, placed);
    EXPECT_EQ(read.too_long, c.too_long);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + placed), content.substr(0, placed));
    EXPECT_TRUE(
        std::all_of(buffer.begin() + Area, buffer.end(), [](auto b) { return b == Guard; }));
  }
  std::vector<std::uint8_t> buffer(16);
  AreaRead missing = ReadFileIntoArea(files, "NONE.BIN", buffer);
  EXPECT_FALSE(missing.opened());
  EXPECT_EQ(missing.open_error, platform::DosError::FileNotFound);
  // Every read closed its file: as many opens as there are handles still succeed.
  for (std::size_t i = 0; i < platform::DosFiles::MaxOpenHandles; ++i) {
    ASSERT_TRUE(files.Open("DATA.BIN", platform::OpenMode::Read).ok()) << i;
  }
}

class ConfigurationFileTest : public ::testing::Test {
 protected:
  // Loads MIK.CNF holding `content` from the home directory; returns what was printed.
  std::string Load(const std::optional<std::string>& content) {
    if (content) dir.Write("MIK.CNF", *content);
    test.editor->paths.home_directory = "C:\\";
    // A route is set beforehand so that the tests can see the load empty it, with a file or
    // without.
    test.editor->paths.route = "A:\\DESENHOS\\";
    ::testing::internal::CaptureStdout();
    LoadConfigurationFile(*test.editor);
    return ::testing::internal::GetCapturedStdout();
  }
  const formats::ConfigurationArea& area() { return test.editor->files.configurations; }

  TempDirectory dir;
  TestEditor test;
};

TEST_F(ConfigurationFileTest, AMissingFileKeepsTheBuiltInArea) {
  EXPECT_EQ(Load(std::nullopt), "\n\rAtencao: MIK.CNF ausente\n\r");
  EXPECT_EQ(area(), formats::BuiltInConfigurationArea());
  EXPECT_TRUE(test.editor->paths.route.empty());
}

TEST_F(ConfigurationFileTest, TheFileFillsTheAreaAndNothingPastIt) {
  std::string content = Bytes(3000, 9);
  // The count is set by hand because the pattern's byte there need not be an accepted count, and a
  // refused file would leave the built-in area.
  content[formats::configuration_field::Count] = 3;
  EXPECT_EQ(Load(content), "");
  EXPECT_EQ(std::string(area().begin(), area().end()),
            content.substr(0, formats::ConfigurationAreaBytes));
  EXPECT_TRUE(test.editor->paths.route.empty());
}

// The user's MIK.CNF, where there is one, is read instead of the home's, even a damaged one.
TEST_F(ConfigurationFileTest, TheUsersFileComesBeforeTheHomes) {
  const editor::testing::ScopedEnvironment config_home("XDG_CONFIG_HOME",
                                                       (dir.root() / "config").string());
  std::string home_file = Bytes(1536, 2);
  home_file[formats::configuration_field::Count] = 2;
  std::string user_file = Bytes(1536, 3);
  user_file[formats::configuration_field::Count] = 3;
  std::string damaged_file = Bytes(1536, 4);
  damaged_file[formats::configuration_field::Count] = 0;
  struct Case {
    const char* label;
    std::optional<std::string> user;
    std::string printed;
    std::string area;  // the area's first bytes afterwards
  };
  const formats::ConfigurationArea built_in_area = formats::BuiltInConfigurationArea();
  const std::string built_in(built_in_area.begin(), built_in_area.end());
  const Case cases[] = {
      {"no user folder", std::nullopt, "", home_file.substr(0, formats::ConfigurationAreaBytes)},
      {"the user's file", user_file, "", user_file.substr(0, formats::ConfigurationAreaBytes)},
      {"a damaged user's file", damaged_file, "\n\rAtencao: MIK.CNF invalido\n\r", built_in},
  };
  // The order matters: a user's file, once written, stays for the cases after it, so the case
  // without one comes first.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Starting again from the built-in area keeps what an earlier case loaded from passing for
    // this one's result.
    test.editor->files.configurations = formats::BuiltInConfigurationArea();
    if (c.user) dir.Write("config/mik2d/MIK.CNF", *c.user);
    EXPECT_EQ(Load(home_file), c.printed);
    EXPECT_EQ(std::string(area().begin(), area().end()), c.area);
  }
}

TEST_F(ConfigurationFileTest, ADamagedCountLeavesTheBuiltInArea) {
  for (std::uint8_t count : {0, 16, 255}) {
    SCOPED_TRACE(static_cast<int>(count));
    // As long as the accepted files above, so the count alone gets it refused.
    std::string content = Bytes(1536, 1);
    content[formats::configuration_field::Count] = static_cast<char>(count);
    EXPECT_EQ(Load(content), "\n\rAtencao: MIK.CNF invalido\n\r");
    EXPECT_EQ(area(), formats::BuiltInConfigurationArea());
  }
}

}  // namespace
}  // namespace editor::files
