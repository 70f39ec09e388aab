/*
 * Saves over an existing file through a ReplacementHandle and reads the disk to see which content
 * is there. The new bytes take the old file's place at Commit; a handle destroyed before that
 * leaves the old file alone.
 */
#include "editor/ui/file_handle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editor/ui/restart.h"
#include "fixtures/editor_fixture.h"
#include "platform/dos_files.h"

namespace editor::ui {
namespace {

using editor::testing::TempDirectory;
using editor::testing::TestEditor;

// Binary mode gives the bytes unchanged; a file that cannot be opened reads as an empty string.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ReplacementHandleTest, ARestartUnwindingThroughASaveKeepsTheOldFile) {
  TempDirectory dir;
  TestEditor test;
  platform::DosFiles& files = test.machine->files();
  dir.Write("PLANTA.PNL", "old");
  const std::vector<std::uint8_t> bytes(600, 'n');
  try {
    // Declared inside the try block, so its destructor has run before the handler is entered and
    // the file is checked.
    ReplacementHandle file(files, files.CreateReplacement("PLANTA.PNL", 0).value);
    files.Write(file.handle(), bytes);
    throw Restart{};  // Ctrl-C at a disk error's message, half way through the save
  } catch (const Restart&) {
  }
  EXPECT_EQ(FileText(dir.root() / "PLANTA.PNL"), "old");

  ReplacementHandle file(files, files.CreateReplacement("PLANTA.PNL", 0).value);
  files.Write(file.handle(), bytes);
  EXPECT_TRUE(file.Commit());
  EXPECT_EQ(FileText(dir.root() / "PLANTA.PNL"), std::string(600, 'n'));
  EXPECT_FALSE(file.Commit()) << "committed once only";
}

}  // namespace
}  // namespace editor::ui
