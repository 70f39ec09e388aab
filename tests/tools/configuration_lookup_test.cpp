// MIK.CNF found and read for the printing tools as the editor finds and reads it.

#include "tools/pages/configuration_lookup.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>
#include <vector>

#include "formats/configuration_records.h"

namespace tools::pages {
namespace {

namespace fs = std::filesystem;

class ConfigurationLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "mik_lookup_test.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    for (const char* folder : {"a", "b", "home", "bin"}) fs::create_directories(root_ / folder);
  }
  void TearDown() override { fs::remove_all(root_); }

  void Program(const fs::path& path) const { std::ofstream(path) << "#!/bin/sh\n"; }

  // An area with one more configuration, FINA with HP 240, written as `name` in `folder`.
  void WriteArea(const char* folder, const char* name) const {
    formats::ConfigurationArea area = formats::BuiltInConfigurationArea();
    formats::FieldTexts fields = formats::RecordFields(area, 1);
    const std::string hp = " HP=240      $";
    std::copy(hp.begin(), hp.end(), fields[4].begin());
    formats::AddConfiguration(area, formats::NormalisedName("FINA"), fields);
    std::ofstream(root_ / folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(area.data()),
               static_cast<std::streamsize>(area.size()));
  }

  fs::path root_;
};

TEST_F(ConfigurationLookupTest, TheHomeIsTheFirstPathFolderWithTheEditorOrWhereItsLinkLeads) {
  Program(root_ / "home" / "MIK2D");
  fs::create_symlink(root_ / "home" / "MIK2D", root_ / "bin" / "mik2d");
  const std::string path = (root_ / "a").string() + ":" + (root_ / "bin").string();
  EXPECT_EQ(EditorHomeFolder(path, root_ / "b", {}), fs::canonical(root_ / "home"));
  EXPECT_EQ(EditorHomeFolder((root_ / "a").string(), root_ / "home", {}), root_ / "home");
  EXPECT_EQ(EditorHomeFolder("", root_ / "a", root_ / "home"), root_ / "home");
  EXPECT_EQ(EditorHomeFolder("", root_ / "a", root_ / "b"), std::nullopt);
}

TEST_F(ConfigurationLookupTest, TheInstalledSpellingAnywhereComesBeforeAnotherSpellingEarlier) {
  Program(root_ / "a" / "Mik2D");
  Program(root_ / "b" / "mik2d");
  Program(root_ / "bin" / "Mik2d.EXE");
  fs::create_directories(root_ / "home" / "mik2d");  // a folder, not the program
  struct Case {
    std::vector<const char*> path;
    const char* home;
  };
  const Case cases[] = {
      {{"a", "b"}, "b"},
      {{"home", "a"}, "a"},
      {{"bin", "a"}, "bin"},  // no exact name: the first in any case
      {{"home"}, nullptr},
  };
  for (const Case& c : cases) {
    std::string path_list;
    for (const char* folder : c.path) {
      if (!path_list.empty()) path_list += ':';
      path_list += (root_ / folder).string();
    }
    const std::optional<fs::path> expected =
        c.home ? std::optional<fs::path>(root_ / c.home) : std::nullopt;
    EXPECT_EQ(EditorHomeFolder(path_list, root_ / "home", {}), expected) << path_list;
  }
}

TEST_F(ConfigurationLookupTest, TheFirstFolderWithAUsableFileGivesTheConfigurations) {
  std::ofstream(root_ / "a" / "MIK.CNF") << std::string(40, '\0');  // a count of 0
  WriteArea("b", "mik.cnf");
  const std::vector<fs::path> folders = {root_ / "a", root_ / "b"};
  const LoadedConfigurations loaded = LoadConfigurations(folders);
  EXPECT_EQ(loaded.source, (root_ / "b" / "mik.cnf").string());
  EXPECT_EQ(ConfigurationNames(loaded.area), "DUPLA, FINA");
  const std::optional<NamedConfiguration> fina = FindNamedConfiguration(loaded.area, "fina");
  ASSERT_TRUE(fina);
  EXPECT_EQ(fina->parameters.hp, 240);
  EXPECT_EQ(fina->parameters.vp, 72);
  EXPECT_FALSE(FindNamedConfiguration(loaded.area, "NADA"));

  const std::vector<fs::path> none = {root_ / "a"};
  EXPECT_EQ(LoadConfigurations(none).source, "the built-in configuration");
}

TEST_F(ConfigurationLookupTest, APanelNamingNoConfigurationPrintsWithTheFallbackAsTheEditorDoes) {
  WriteArea("b", "MIK.CNF");
  const std::vector<fs::path> folders = {root_ / "b"};
  const LoadedConfigurations loaded = LoadConfigurations(folders);
  const NamedConfiguration chosen = ConfigurationForPanel(loaded.area, "GONE        ", 2, 3);
  EXPECT_EQ(chosen.name, "DUPLA");
  EXPECT_FALSE(chosen.laser);
  EXPECT_EQ(chosen.parameters.mx, 2);
  EXPECT_EQ(chosen.parameters.my, 3);
  EXPECT_EQ(ConfigurationForPanel(loaded.area, "FINA        ", 1, 1).parameters.hp, 240);
}

}  // namespace
}  // namespace tools::pages
