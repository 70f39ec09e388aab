// The editor's home and the user's configuration folder, found from the host.

#include "platform/editor_home.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/fixtures/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Checks how the editor's home folder is picked from a path list and two further folders, and how
// the user's configuration folder follows from the environment. Each test gets a fresh temporary
// tree of empty folders, places fake programs or links in it and compares the folder that comes
// back. The configuration test leaves the tree alone: it changes variables of the whole process,
// so it must put them back before it ends.
class EditorHomeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* folder : {"a", "b", "home", "bin", "prefix/bin", "prefix/lib/mik2d"}) {
      fs::create_directories(root_ / folder);
    }
  }

  // The unnamed stream closes at the end of the statement, so the file is complete on return. It
  // gets no execute bit, so a lookup that demanded one would not find it.
  void Program(const fs::path& path) const { std::ofstream(path) << "#!/bin/sh\n"; }

  test_fixtures::TempFolder temp_folder_{"mik_editor_home_test"};
  // Initialized from temp_folder_, so it has to stay declared after it.
  const fs::path root_ = temp_folder_.root();
};

TEST_F(EditorHomeTest, TheHomeIsTheFirstFolderWithTheEditorOrWhereItsLinkLeads) {
  Program(root_ / "home" / "MIK2D");
  fs::create_symlink(root_ / "home" / "MIK2D", root_ / "bin" / "mik2d");
  Program(root_ / "prefix" / "lib" / "mik2d" / "mik2d");
  const std::string path = (root_ / "a").string() + ":" + (root_ / "bin").string();
  // Folder a is empty, so bin/mik2d decides, and the answer is the folder of the link's target,
  // home, rather than bin.
  EXPECT_EQ(EditorHomeFolder(path, root_ / "b", {}), fs::canonical(root_ / "home"));
  EXPECT_EQ(EditorHomeFolder((root_ / "a").string(), root_ / "home", {}), root_ / "home");
  EXPECT_EQ(EditorHomeFolder("", root_ / "a", root_ / "home"), root_ / "home");
  EXPECT_EQ(EditorHomeFolder("", root_ / "a", root_ / "b"), std::nullopt);
  // A program installed in bin/ of a prefix without the editor's link: lib/mik2d beside it.
  EXPECT_EQ(EditorHomeFolder("", root_ / "a", root_ / "prefix" / "bin"),
            root_ / "prefix" / "lib" / "mik2d");
  // The program's own folder still comes before it.
  Program(root_ / "prefix" / "bin" / "mik2d");
  EXPECT_EQ(EditorHomeFolder("", root_ / "a", root_ / "prefix" / "bin"), root_ / "prefix" / "bin");
}

TEST_F(EditorHomeTest, TheInstalledSpellingAnywhereComesBeforeAnotherSpellingEarlier) {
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
      // Separators go only between folders, as in "<root>/a:<root>/b", so the list has no empty
      // entry.
      if (!path_list.empty()) path_list += ':';
      path_list += (root_ / folder).string();
    }
    const std::optional<fs::path> expected =
        c.home ? std::optional<fs::path>(root_ / c.home) : std::nullopt;
    EXPECT_EQ(EditorHomeFolder(path_list, root_ / "home", {}), expected) << path_list;
  }
}

TEST_F(EditorHomeTest, TheUserConfigurationFolderFollowsXdgConfigHome) {
  const char* saved_config = std::getenv("XDG_CONFIG_HOME");
  const char* saved_home = std::getenv("HOME");
  // Copied because setenv and unsetenv may invalidate what getenv returned; afterwards the
  // pointers only tell whether a variable was set.
  const std::string kept_config = saved_config ? saved_config : "";
  const std::string kept_home = saved_home ? saved_home : "";
  struct Case {
    const char* config_home;  // nullptr: unset
    const char* home;
    fs::path expected;
  };
  const Case cases[] = {
      {"/x/config", "/home/u", "/x/config/mik2d"},
      {nullptr, "/home/u", "/home/u/.config/mik2d"},
      {"relative", "/home/u", "/home/u/.config/mik2d"},  // not absolute: ignored
      {"", "/home/u", "/home/u/.config/mik2d"},
      {nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config_home ? c.config_home : "(unset)");
    if (c.config_home) ::setenv("XDG_CONFIG_HOME", c.config_home, 1);
    else ::unsetenv("XDG_CONFIG_HOME");
    if (c.home) ::setenv("HOME", c.home, 1);
    else ::unsetenv("HOME");
    // EXPECT rather than ASSERT: a failed case must not leave the test before the variables are
    // restored below.
    EXPECT_EQ(UserConfigurationFolder(), c.expected);
  }
  if (saved_config) ::setenv("XDG_CONFIG_HOME", kept_config.c_str(), 1);
  else ::unsetenv("XDG_CONFIG_HOME");
  if (saved_home) ::setenv("HOME", kept_home.c_str(), 1);
  else ::unsetenv("HOME");
}

}  // namespace
}  // namespace platform
