// The one place every whole-file save goes through: what it may replace, the temporaries a
// killed save leaves, and the old file's owner.
#include "platform/file_replacement.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/host_file.h"
#include "tests/fixtures/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Exercises whole-file saves against real files, links, fifos and, for root, device nodes in a
// temporary folder. Most tests go through Save, which yields an empty string on success and a
// message on failure. Those that need a moment between opening and finishing a save, or the error
// number, use FileReplacement directly: construct it, look at ok() or error(), then Commit. Checks
// that need another owner run only as root.
class FileReplacementTest : public ::testing::Test {
 protected:
  fs::path At(const std::string& name) const { return directory_ / name; }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(At(name), std::ios::binary) << text;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(At(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Includes dot files, so leftover temporaries show up; sorted because directory iteration has no
  // fixed order.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  static std::string Save(const fs::path& path, const std::string& text) {
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return WriteHostFileAtomically(path, bytes, IfExists::Replace);
  }

  test_fixtures::TempFolder temp_folder_{"file_replacement_test"};
  const fs::path directory_ = temp_folder_.root();
};

TEST_F(FileReplacementTest, OnlyARegularFileOrNothingIsReplacedLinksFollowed) {
  ASSERT_EQ(::mkfifo(At("fifo").c_str(), 0600), 0);
  fs::create_symlink(At("fifo"), At("to-fifo"));
  fs::create_directory(At("folder"));
  Write("plain", "old");
  fs::create_symlink(At("plain"), At("to-plain"));
  std::vector<std::string> refused = {"fifo", "to-fifo", "folder"};
  // A device node of the test's own, with a number no driver has (the experimental range):
  // nothing is ever reached through it. Only root may make one.
  if (::mknod(At("device").c_str(), S_IFCHR | 0600, makedev(240, 77)) == 0) {
    fs::create_symlink(At("device"), At("to-device"));
    refused.push_back("device");
    refused.push_back("to-device");
  }
  for (const std::string& name : refused) {
    SCOPED_TRACE(name);
    // Looks at the entry itself without following links, so for to-fifo this also catches a save
    // that swaps the link for a plain file.
    const fs::file_type before = fs::symlink_status(At(name)).type();
    // The message names the path the caller gave: a save to to-fifo reports to-fifo, not the fifo
    // behind it.
    EXPECT_EQ(Save(At(name), "new"), At(name).string() + ": not a regular file");
    EXPECT_EQ(fs::symlink_status(At(name)).type(), before);
  }
  EXPECT_EQ(Save(At("to-plain"), "new"), "");
  EXPECT_EQ(Read("plain"), "new");
  EXPECT_TRUE(fs::is_symlink(At("to-plain")));
  EXPECT_EQ(Save(At("new"), "fresh"), "");
  EXPECT_EQ(Read("new"), "fresh");
}

TEST_F(FileReplacementTest, ALinkIsKeptAndTheFileItNamesWrittenDanglingOrInAChain) {
  fs::create_directory(At("drawings"));
  // Relative targets are read from the link's own folder.
  fs::create_symlink("drawings/PLANTA.PNL", At("dangling"));
  Write("drawings/CASA.PNL", "old");
  fs::create_symlink("CASA.PNL", At("drawings/to-casa"));
  // Two steps with different base folders: chain leads to drawings/to-casa, whose target CASA.PNL
  // is then read from drawings. Resolving it from the top folder would create a stray CASA.PNL
  // there and leave drawings/CASA.PNL old.
  fs::create_symlink("drawings/to-casa", At("chain"));
  fs::create_symlink("loop-b", At("loop-a"));
  fs::create_symlink("loop-a", At("loop-b"));
  // Unlike dangling, whose target is missing but whose folder exists, this one names a folder that
  // isn't there, so the save has to fail.
  fs::create_symlink("nowhere/PLANTA.PNL", At("into-no-folder"));

  EXPECT_EQ(Save(At("dangling"), "new"), "");
  EXPECT_EQ(Read("drawings/PLANTA.PNL"), "new");
  EXPECT_EQ(Save(At("chain"), "newer"), "");
  EXPECT_EQ(Read("drawings/CASA.PNL"), "newer");
  for (const char* link : {"dangling", "chain", "drawings/to-casa"}) {
    EXPECT_TRUE(fs::is_symlink(At(link))) << link << " is kept";
  }
  EXPECT_NE(Save(At("loop-a"), "x"), "");
  EXPECT_EQ(FileReplacement(At("loop-a")).error(), ELOOP);
  EXPECT_NE(Save(At("into-no-folder"), "x"), "");
  EXPECT_TRUE(fs::is_symlink(At("loop-a")) && fs::is_symlink(At("into-no-folder")));
}

// As the kernel protects a write through links: in a sticky folder anyone may write to, a link
// is followed only when it is the writer's own or the folder owner's.
TEST_F(FileReplacementTest, AnotherUsersLinkInASharedStickyFolderIsNotFollowed) {
  fs::create_directory(At("shared"));
  // Set with chmod because the mode of a newly created folder is cut down by the umask.
  ASSERT_EQ(::chmod(At("shared").c_str(), 01777), 0);
  Write("mine.PNL", "old");
  fs::create_symlink(At("mine.PNL"), At("shared/own-link"));
  fs::create_symlink(At("mine.PNL"), At("shared/their-link"));
  constexpr uid_t Other = 4321;
  // lchown changes the link itself; chown would follow it and give mine.PNL away instead. The skip
  // leaves the test, so every check below it runs as root, with own-link belonging to root.
  if (::geteuid() != 0 || ::lchown(At("shared/their-link").c_str(), Other, Other) != 0) {
    GTEST_SKIP() << "only root can give a link to another owner";
  }
  EXPECT_EQ(FileReplacement(At("shared/their-link")).error(), EACCES);
  EXPECT_EQ(Read("mine.PNL"), "old");
  EXPECT_TRUE(fs::is_symlink(At("shared/their-link")));
  EXPECT_EQ(Save(At("shared/own-link"), "new"), "");
  EXPECT_EQ(Read("mine.PNL"), "new");
}

TEST_F(FileReplacementTest, AFifoPutInTheTargetsPlaceWhileWritingIsNotReplaced) {
  Write("plain", "old");
  FileReplacement replacement(At("plain"));
  ASSERT_TRUE(replacement.ok());
  // The target was a regular file when the replacement was opened, so checking its type only at
  // that point would miss the swap; Commit has to look again.
  fs::remove(At("plain"));
  ASSERT_EQ(::mkfifo(At("plain").c_str(), 0600), 0);
  EXPECT_EQ(replacement.Commit(true), NotARegularFile);
  EXPECT_TRUE(fs::is_fifo(At("plain")));
  // The replacement object is still alive here, so a refused Commit must itself remove the
  // temporary, without waiting for the destructor.
  EXPECT_EQ(Entries(), std::vector<std::string>{"plain"}) << "no temporary is left";
}

TEST_F(FileReplacementTest, TheNextSaveRemovesTheTemporariesAKilledSaveLeftOfThatName) {
  Write("PLANTA.PNL", "old");
  // A save of the same file running at the same moment holds its temporary's lock.
  FileReplacement running(At("PLANTA.PNL"));
  ASSERT_TRUE(running.ok());
  Write(".PLANTA.PNL.0badf00d.tmp", "half a save");  // its writer was killed: no lock
  Write(".CASA.PNL.0badf00d.tmp", "another file's");
  Write(".PLANTA.PNL.notmine.tmp", "not a temporary's name");
  std::vector<std::string> before = Entries();
  // PLANTA.PNL, the three files written by hand and the temporary that running created when it was
  // constructed. The save below should remove just .PLANTA.PNL.0badf00d.tmp, which leaves four.
  ASSERT_EQ(before.size(), 5u);

  EXPECT_EQ(Save(At("PLANTA.PNL"), "new"), "");
  EXPECT_EQ(Read("PLANTA.PNL"), "new");
  std::vector<std::string> after = Entries();
  EXPECT_EQ(std::count(after.begin(), after.end(), ".PLANTA.PNL.0badf00d.tmp"), 0);
  EXPECT_EQ(std::count(after.begin(), after.end(), ".CASA.PNL.0badf00d.tmp"), 1);
  EXPECT_EQ(std::count(after.begin(), after.end(), ".PLANTA.PNL.notmine.tmp"), 1);
  EXPECT_EQ(after.size(), 4u) << "the running save's temporary stays";
  // Succeeds although another save has replaced the target since running was opened. Its temporary
  // becomes the target, so of the four entries three remain: PLANTA.PNL and the two files that
  // didn't match.
  EXPECT_EQ(running.Commit(true), 0);
  EXPECT_EQ(Entries().size(), 3u);
}

TEST_F(FileReplacementTest, TheOldFilesOwnerAndModeAreKept) {
  Write("plain", "old");
  // Differs from the 0644 a new file gets under the common umask 022, so a save that didn't carry
  // the mode over would show.
  ASSERT_EQ(::chmod(At("plain").c_str(), 0640), 0);
  constexpr uid_t Other = 4321;
  // The chown is tried only as root; when either part fails, the owner checks at the end are
  // skipped.
  const bool root = ::geteuid() == 0 && ::chown(At("plain").c_str(), Other, Other) == 0;
  EXPECT_EQ(Save(At("plain"), "new"), "");
  struct stat info;
  ASSERT_EQ(::stat(At("plain").c_str(), &info), 0);
  // The mask drops the file type bits that st_mode also holds. This check comes before the skip,
  // so it counts for ordinary users too.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  if (!root) GTEST_SKIP() << "only root can give a file to another owner";
  EXPECT_EQ(info.st_uid, Other);
  EXPECT_EQ(info.st_gid, Other);
}

}  // namespace
}  // namespace platform
