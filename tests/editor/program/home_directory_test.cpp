/*
 * Checks how the editor finds its settings and its home: the lookups of PATH and COMSPEC in a DOS
 * environment block, then the search for the directory that holds the program. The search tests
 * build small trees in a temporary folder that stands as drive C:, and search them through a test
 * machine's file layer. Places are tried in order: the PATH elements, the current directory, the
 * running program's directory. The answer is a prefix ending in one backslash, or an empty string
 * when no place holds the program.
 */
#include "editor/program/home_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/editor_fixture.h"
#include "platform/dos_files.h"
#include "platform/machine.h"
#include "tests/fixtures/dos_blocks.h"

namespace editor::ui {
namespace {

using editor::testing::TempDirectory;

using test_fixtures::EnvironmentBlock;

TEST(EnvironmentTest, PathAndComspecAreFoundByTheirOwnMatchingRules) {
  EXPECT_EQ(program::PathValue(EnvironmentBlock({"PATH=C:\\DOS;C:\\MIK", "COMSPEC=C:\\COMMAND.COM"})),
            "C:\\DOS;C:\\MIK");
  EXPECT_EQ(program::PathValue(EnvironmentBlock({"COMSPEC=C:\\COMMAND.COM"})), std::nullopt);
  // An empty PATH is still found and gives "", while an absent one gives nullopt.
  EXPECT_EQ(program::PathValue(EnvironmentBlock({"PATH="})), "");
  // After "P" fails on the second "P", matching goes on at the byte after it, so the "PATH="
  // that starts there is missed; COMSPEC tries the failing byte again.
  EXPECT_EQ(program::PathValue(EnvironmentBlock({"PPATH=A"})), std::nullopt);
  // The second C fails where O is due, then counts as the first letter of a new match, so the
  // value is B.
  EXPECT_EQ(program::ComspecValue(EnvironmentBlock({"CCOMSPEC=B"})), "B");
  EXPECT_EQ(program::ComspecValue(EnvironmentBlock({"PATH=X", "COMSPEC=C:\\DOS\\COMMAND.COM"})),
            "C:\\DOS\\COMMAND.COM");
  EXPECT_EQ(program::ComspecValue(EnvironmentBlock({"PATH=X"})), std::nullopt);
}

TEST(EnvironmentTest, ComspecKeepsHostPathsWholeAndIsCutAtItsField) {
  const std::string thirty_two = "/usr/local/lib/shells/bin/bash32";
  ASSERT_EQ(thirty_two.size(), 32u);
  EXPECT_EQ(program::ComspecValue(EnvironmentBlock({"COMSPEC=" + thirty_two})), thirty_two);
  // 40 characters over the limit, so the value must come back as exactly the first
  // HostPathMaxChars of them.
  const std::string too_long(program::HostPathMaxChars + 40, 'x');
  const std::vector<std::uint8_t> environment = EnvironmentBlock({"COMSPEC=" + too_long});
  EXPECT_EQ(program::ComspecValue(environment), too_long.substr(0, program::HostPathMaxChars));
  EXPECT_EQ(environment, EnvironmentBlock({"COMSPEC=" + too_long})) << "the environment is unchanged";
}

class HomeDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    machine = platform::Machine::ForTest();
    // A DOS file search leaves what it finds at the disk transfer address, so one is set before
    // any test searches.
    machine->files().SetDiskTransferAddress({0x9000, 0x80});
  }
  // The DOS form of a directory of the temporary tree, drive C:, as PATH holds it.
  std::string DosDirectory(const std::string& relative) {
    std::string dos = "C:\\" + relative;
    std::replace(dos.begin(), dos.end(), '/', '\\');
    return dos;
  }
  std::string Find(const std::string& path_list, const std::string& program_directory = "") {
    return program::FindHomeDirectory(machine->files(), path_list, program_directory);
  }

  // Members are destroyed in reverse order, so the machine goes before the folder its drive C:
  // lies in.
  TempDirectory dir;
  std::unique_ptr<platform::Machine> machine;
};

TEST_F(HomeDirectoryTest, TheFirstPathElementHoldingTheProgramGivesThePrefix) {
  dir.Write("tools/readme.txt", "x");
  dir.WriteProgram("mik/mik2d");
  dir.WriteProgram("later/mik2d");
  const std::string mik = DosDirectory("mik");
  EXPECT_EQ(Find(DosDirectory("tools") + ";" + mik + ";" + DosDirectory("later")), mik + "\\");
  EXPECT_EQ(Find(DosDirectory("tools") + ";" + mik + "\\"), mik + "\\")
      << "an element that ends with a backslash keeps its one backslash";
  EXPECT_EQ(Find(DosDirectory("tools") + ";" + DosDirectory("nowhere")), "")
      << "the current directory has no MIK2D.EXE either";
}

TEST_F(HomeDirectoryTest, HostDirectoriesLongerThanDosNamesStillWork) {
  // The two names have 32 and 24 characters, where DOS allows 8 and an extension of 3; both must
  // come back uncut and in their own case.
  const std::string deep = "a_directory_name_longer_than_dos/and_another_one_below_it";
  dir.WriteProgram(deep + "/MIK2D.EXE");
  EXPECT_EQ(Find(DosDirectory(deep)), DosDirectory(deep) + "\\");
}

TEST_F(HomeDirectoryTest, WithoutAnElementTheCurrentDirectoryIsTried) {
  dir.WriteProgram("mik2d");
  EXPECT_EQ(Find(""), "C:\\");
  EXPECT_EQ(Find(DosDirectory("nowhere")), "C:\\");
}

TEST_F(HomeDirectoryTest, ALinkToTheProgramGivesTheDirectoryItLeadsTo) {
  // An installed layout: bin/mik2d leads, by a relative link, to the program in lib/mik2d.
  dir.WriteProgram("lib/mik2d/mik2d");
  std::filesystem::create_directories(dir.root() / "bin");
  std::filesystem::create_symlink("../lib/mik2d/mik2d", dir.root() / "bin/mik2d");
  const std::string home = DosDirectory("lib/mik2d") + "\\";
  EXPECT_EQ(Find(DosDirectory("bin")), home);
  // The machine already exists here, so the search must follow the process's current directory as
  // it is at the call.
  std::filesystem::current_path(dir.root() / "bin");
  EXPECT_EQ(Find(""), home) << "the current directory's link too";
}

TEST_F(HomeDirectoryTest, TheRunningProgramsDirectoryIsTriedLast) {
  dir.WriteProgram("build/bin/mik2d");
  // Unlike a PATH element, this directory is passed with its closing backslash and comes back
  // unchanged.
  const std::string program_directory = DosDirectory("build/bin") + "\\";
  EXPECT_EQ(Find(DosDirectory("nowhere"), program_directory), program_directory);
  EXPECT_EQ(Find("", DosDirectory("nowhere") + "\\"), "")
      << "a running program's directory without MIK2D.EXE is no home";
  // Programs are added from the last place tried to the first, so each new one must take over from
  // the one before.
  dir.WriteProgram("mik2d");
  EXPECT_EQ(Find("", program_directory), "C:\\") << "the current directory comes first";
  dir.WriteProgram("on_path/mik2d");
  EXPECT_EQ(Find(DosDirectory("on_path"), program_directory), DosDirectory("on_path") + "\\")
      << "and PATH before it";
}

TEST_F(HomeDirectoryTest, TheInstalledSpellingAnywhereComesBeforeAnotherSpellingEarlier) {
  dir.WriteProgram("other_case/Mik2D");
  dir.WriteProgram("exe_other_case/Mik2d.Exe");
  dir.Write("not_a_program/mik2d", "text");  // not executable
  dir.WriteProgram("installed/mik2d");
  dir.WriteProgram("dos_name/MIK2D.EXE");
  struct Case {
    std::vector<std::string> path;
    std::string home;
  };
  // Mik2D comes first on this path, yet the exact name mik2d in the later element wins. A file
  // without execute permission is passed over even when its name is exact.
  const Case cases[] = {
      {{"other_case", "installed"}, "installed"},
      {{"exe_other_case", "dos_name"}, "dos_name"},
      {{"not_a_program", "other_case"}, "other_case"},
      {{"other_case", "exe_other_case"}, "other_case"},  // no exact name: the first in any case
      {{"exe_other_case"}, "exe_other_case"},
      {{"not_a_program", "nowhere"}, ""},
  };
  for (const Case& c : cases) {
    std::string path_list;
    for (const std::string& element : c.path) {
      if (!path_list.empty()) path_list += ';';
      path_list += DosDirectory(element);
    }
    EXPECT_EQ(Find(path_list), c.home.empty() ? "" : DosDirectory(c.home) + "\\") << path_list;
  }
}

}  // namespace
}  // namespace editor::ui
