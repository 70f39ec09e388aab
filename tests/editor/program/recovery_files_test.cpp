// The recovery folder's files: the trailer a copy carries, which copies belong to editors that
// are gone, and how a copy is set aside.

#include "editor/program/recovery_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fixtures/editor_fixture.h"

namespace editor::program {
namespace {

namespace fs = std::filesystem;
using editor::testing::TempDirectory;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// so comparing with a text that is not empty also proves that the file exists.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Builds details as the editor holds them, with the name padded by blanks to the full width of its
// field. The name must fit that field, since the copy does not check its length.
RecoveryDetails Details(std::string_view name, std::uint8_t column, std::uint8_t row) {
  RecoveryDetails details;
  details.panel_name.fill(' ');
  std::copy(name.begin(), name.end(), details.panel_name.begin());
  details.column = column;
  details.row = row;
  return details;
}

TEST(RecoveryFilesTest, TheTrailerFollowsThePanelFileAndComesBack) {
  std::vector<std::uint8_t> file = {1, 2, 3};
  AppendRecoveryTrailer(file, Details("C:\\PLANTA.PNL", 12, 24));
  ASSERT_EQ(file.size(), 3 + RecoveryTrailerBytes);
  EXPECT_EQ(file[0], 1);
  const std::optional<RecoveryDetails> back = ReadRecoveryTrailer(file);
  ASSERT_TRUE(back.has_value());
  // The zeros for column and row play no part here; the helper is called just to get the name
  // padded to the same width.
  EXPECT_EQ(back->panel_name, Details("C:\\PLANTA.PNL", 0, 0).panel_name);
  EXPECT_EQ(back->column, 12);
  EXPECT_EQ(back->row, 24);

  // A plain panel file, or one cut short, is no copy.
  file.pop_back();
  // One missing byte at the end is enough for the trailer not to be recognised, so a copy whose
  // writing was cut off is not offered as a whole one.
  EXPECT_FALSE(ReadRecoveryTrailer(file).has_value());
  EXPECT_FALSE(ReadRecoveryTrailer(std::vector<std::uint8_t>(10)).has_value());
}

TEST(RecoveryFilesTest, TheFolderFollowsXdgStateHomeOrElseHome) {
  const char* saved_state = std::getenv("XDG_STATE_HOME");
  // The text is copied because the pointer from getenv may no longer be valid once setenv changes
  // the variable.
  const std::string state = saved_state ? saved_state : "";
  setenv("XDG_STATE_HOME", "/srv/state", 1);
  EXPECT_EQ(RecoveryFolder(), fs::path("/srv/state/mik2d"));
  setenv("XDG_STATE_HOME", "relative/state", 1);  // not absolute: ignored
  setenv("HOME", "/home/ana", 1);
  EXPECT_EQ(RecoveryFolder(), fs::path("/home/ana/.local/state/mik2d"));
  // A variable that was not set before has to be removed, not set to an empty text, so that later
  // tests find the environment as it was.
  if (saved_state) setenv("XDG_STATE_HOME", state.c_str(), 1); else unsetenv("XDG_STATE_HOME");
}

// Puts each kind of file side by side in one folder: a copy whose lock is held, one with a free
// lock, one with no lock, a lock without a copy, and two names that do not fit the pattern. Only
// the second and the third may be reported.
TEST(RecoveryFilesTest, OnlyCopiesWhoseEditorIsGoneAreInterrupted) {
  TempDirectory dir;
  const fs::path folder = dir.root() / "mik2d";
  // This process holds a lock, as a running editor does.
  std::string error;
  // The folder does not exist yet; taking the lock creates it. The claim stays in scope to the end
  // of the test, because the search must meet a lock that is still held.
  const std::optional<RecoveryClaim> running = TakeRecoveryLock(folder, 1001, error);
  ASSERT_TRUE(running.has_value()) << error;
  dir.Write("mik2d/" + running->copy.filename().string(), "running");
  dir.Write("mik2d/mik2d-1002-00000000000000ff.pnl", "killed");  // its lock file was left, free
  dir.Write("mik2d/mik2d-1002-00000000000000ff.lock", "");
  dir.Write("mik2d/mik2d-1003.pnl", "ended");      // an earlier version's name, no lock file
  dir.Write("mik2d/mik2d-1004-0000000000000001.lock", "");  // a dead editor's lock, no copy
  dir.Write("mik2d/planta.pnl", "not a copy");
  dir.Write("mik2d/mik2d-1005-XYZ.pnl", "not a copy either");
  // The five seconds set the order of the two copies beyond doubt, even where the file system
  // keeps coarse times or both were written in the same instant.
  fs::last_write_time(folder / "mik2d-1003.pnl",
                      fs::last_write_time(folder / "mik2d-1002-00000000000000ff.pnl") +
                          std::chrono::seconds(5));

  const std::vector<fs::path> copies = FindInterruptedCopies(folder);
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[0].filename(), "mik2d-1003.pnl");  // the newest first
  EXPECT_EQ(copies[1].filename(), "mik2d-1002-00000000000000ff.pnl");
  // The search also tidies up: a free lock file with no copy beside it is deleted, while the lock
  // this process holds stays in the folder.
  EXPECT_FALSE(fs::exists(folder / "mik2d-1004-0000000000000001.lock"));
  EXPECT_TRUE(fs::exists(running->lock));
}

// The system hands out process numbers again, so a number alone cannot name a copy: a new run
// could overwrite what a dead run with the same number left to be recovered.
TEST(RecoveryFilesTest, RunsWithTheSameProcessNumberClaimNamesOfTheirOwn) {
  TempDirectory dir;
  const fs::path folder = dir.root() / "mik2d";
  std::string error;
  const std::optional<RecoveryClaim> first = TakeRecoveryLock(folder, 1, error);
  ASSERT_TRUE(first.has_value()) << error;
  // The first run ends without its exit sequence: its copy stays, its lock goes.
  dir.Write("mik2d/" + first->copy.filename().string(), "drawing");
  fs::remove(first->lock);

  const std::optional<RecoveryClaim> second = TakeRecoveryLock(folder, 1, error);
  ASSERT_TRUE(second.has_value()) << error;
  EXPECT_NE(second->copy, first->copy);
  EXPECT_EQ(second->lock.parent_path(), folder);
  // The process number is followed by a further part that differs from run to run; this is what
  // keeps the two names apart.
  EXPECT_TRUE(second->copy.filename().string().starts_with("mik2d-1-"));
  EXPECT_EQ(second->copy.extension(), ".pnl");
  const std::vector<fs::path> copies = FindInterruptedCopies(folder);
  ASSERT_EQ(copies.size(), 1u);
  // The second claim has a lock but no copy yet, so the first run's copy is the only one found,
  // and its content is untouched by the new claim.
  EXPECT_EQ(copies[0], first->copy);
  EXPECT_EQ(ReadText(first->copy), "drawing");
}

TEST(RecoveryFilesTest, AFolderThatCannotBeMadeKeepsNoCopy) {
  TempDirectory dir;
  dir.Write("file", "in the way");
  std::string error;
  // A regular file stands where the parent directory would have to be, so the folder cannot be
  // created; the caller gets no claim and a text saying why.
  EXPECT_FALSE(TakeRecoveryLock(dir.root() / "file" / "mik2d", 1, error).has_value());
  EXPECT_FALSE(error.empty());
}

TEST(RecoveryFilesTest, ACopySetAsideKeepsItsBytesUnderADatedNameAndNeverReplacesOne) {
  TempDirectory dir;
  const fs::path folder = dir.root() / "mik2d";
  dir.Write("mik2d/mik2d-7.pnl", "first");
  dir.Write("mik2d/mik2d-7.lock", "");
  dir.Write("mik2d/mik2d-8.pnl", "second");
  // Equal file times give both copies the same date for their names, which forces the second call
  // to find a free name instead of replacing the first copy.
  fs::last_write_time(folder / "mik2d-8.pnl", fs::last_write_time(folder / "mik2d-7.pnl"));

  const fs::path first = SetCopyAside(folder / "mik2d-7.pnl");
  const fs::path second = SetCopyAside(folder / "mik2d-8.pnl");
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_NE(first, second);
  EXPECT_TRUE(first.filename().string().starts_with("interrompido-"));
  EXPECT_EQ(first.extension(), ".pnl");
  EXPECT_EQ(ReadText(first), "first");
  EXPECT_EQ(ReadText(second), "second");
  EXPECT_FALSE(fs::exists(folder / "mik2d-7.pnl"));
  // The lock file goes together with its copy. The other copy never had one, and is set aside just
  // the same.
  EXPECT_FALSE(fs::exists(folder / "mik2d-7.lock"));
}

}  // namespace
}  // namespace editor::program
