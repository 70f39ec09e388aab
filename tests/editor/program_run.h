#pragma once

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor_fixture.h"
#include "platform/image_file.h"

// The whole program under test: mik2d run headless from a temporary directory. A test target
// that includes this defines MIK2D_PROGRAM as the built program's path.
namespace editor::testing {

// Runs mik2d in `dir` with its home directory on PATH, typing `script` (kept in keys.txt) and
// given `dumps` ("--dump-panel panel.png"); what it prints goes to output.txt. Its exit status,
// or -1 when it did not exit. Its state folder (XDG_STATE_HOME) is the directory's own, so
// nothing one run leaves there reaches another.
inline int RunProgram(const TempDirectory& dir, std::string_view script, std::string_view dumps) {
  dir.Write("keys.txt", script);
  const std::filesystem::path program = MIK2D_PROGRAM;
  const std::string command =
      "cd '" + dir.root().string() + "' && XDG_STATE_HOME='" + (dir.root() / "state").string() +
      "' PATH='" + program.parent_path().string() + ":/usr/bin:/bin' '" + program.string() +
      "' --headless --keys keys.txt " + std::string(dumps) + " >output.txt 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every byte of the file at `path`; none when it cannot be read.
inline std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The (x, y) of every set pixel of `picture`.
inline std::set<std::pair<int, int>> InkOf(const platform::MonoBitmap& picture) {
  std::set<std::pair<int, int>> ink;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.Get(x, y)) ink.emplace(x, y);
    }
  }
  return ink;
}

}  // namespace editor::testing
