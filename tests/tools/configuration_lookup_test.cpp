// MIK.CNF found and read for the printing tools as the editor finds and reads it.

#include "tools/pages/configuration_lookup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "formats/configuration_records.h"
#include "tests/fixtures/temp_folder.h"

namespace tools::pages {
namespace {

namespace fs = std::filesystem;

// Gives each test a temporary folder holding two empty ones, a and b, to search for configuration
// files.
class ConfigurationLookupTest : public ::testing::Test {
 protected:
  // The folders must exist first, as opening a file for writing does not create them.
  void SetUp() override {
    for (const char* folder : {"a", "b"}) fs::create_directories(root_ / folder);
  }

  // An area with one more configuration, FINA with HP 240, written as `name` in `folder`.
  void WriteArea(const char* folder, const char* name) const {
    formats::ConfigurationArea area = formats::BuiltInConfigurationArea();
    // Record 1 is the pattern for FINA: only the HP field is replaced, so the other values, such
    // as the VP of 72 checked below, come from the built-in record.
    formats::FieldTexts fields = formats::RecordFields(area, 1);
    const std::string hp = " HP=240      $";
    std::copy(hp.begin(), hp.end(), fields[4].begin());
    formats::AddConfiguration(area, formats::NormalisedName("FINA"), fields);
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before a test reads it.
    std::ofstream(root_ / folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(area.data()),
               static_cast<std::streamsize>(area.size()));
  }

  // Must stay above root_, which is initialised from it; members are set up in the order they are
  // declared.
  test_fixtures::TempFolder temp_folder_{"mik_lookup_test"};
  const fs::path root_ = temp_folder_.root();
};

TEST_F(ConfigurationLookupTest, TheFirstFolderWithAUsableFileGivesTheConfigurations) {
  std::ofstream(root_ / "a" / "MIK.CNF") << std::string(40, '\0');  // a count of 0
  WriteArea("b", "mik.cnf");
  const std::vector<fs::path> folders = {root_ / "a", root_ / "b"};
  const LoadedConfigurations loaded = LoadConfigurations(folders);
  // The file is found whatever the case of its name, and the source gives the name as it was
  // written.
  EXPECT_EQ(loaded.source, (root_ / "b" / "mik.cnf").string());
  EXPECT_EQ(ConfigurationNames(loaded.area), "DUPLA, FINA");
  const std::optional<NamedConfiguration> fina = FindNamedConfiguration(loaded.area, "fina");
  ASSERT_TRUE(fina);
  EXPECT_EQ(fina->parameters.hp, 240);
  EXPECT_EQ(fina->parameters.vp, 72);
  EXPECT_FALSE(FindNamedConfiguration(loaded.area, "NADA"));

  // With only the unusable file to find, the built-in area is used and the source is a
  // description, not a path.
  const std::vector<fs::path> none = {root_ / "a"};
  EXPECT_EQ(LoadConfigurations(none).source, "the built-in configuration");
}

TEST_F(ConfigurationLookupTest, TheEditorsProgramsTakeAUsableFileInAGivenFolderFirst) {
  WriteArea("b", "Mik.Cnf");
  const LoadedConfigurations loaded = LoadEditorConfigurations({root_ / "b"});
  EXPECT_EQ(loaded.source, (root_ / "b" / "Mik.Cnf").string());
  EXPECT_EQ(ConfigurationNames(loaded.area), "DUPLA, FINA");
}

TEST_F(ConfigurationLookupTest, APanelNamingNoConfigurationPrintsWithTheFallbackAsTheEditorDoes) {
  WriteArea("b", "MIK.CNF");
  const std::vector<fs::path> folders = {root_ / "b"};
  const LoadedConfigurations loaded = LoadConfigurations(folders);
  // The name matches no record, so DUPLA is taken, but with the 2 and 3 passed here as its mx and
  // my.
  const NamedConfiguration chosen = ConfigurationForPanel(loaded.area, "GONE        ", 2, 3);
  EXPECT_EQ(chosen.name, "DUPLA");
  EXPECT_FALSE(chosen.laser);
  EXPECT_EQ(chosen.parameters.mx, 2);
  EXPECT_EQ(chosen.parameters.my, 3);
  // The padded name still finds FINA, so trailing blanks do not count.
  EXPECT_EQ(ConfigurationForPanel(loaded.area, "FINA        ", 1, 1).parameters.hp, 240);
}

}  // namespace
}  // namespace tools::pages
