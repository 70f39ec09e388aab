#pragma once

#include <sys/wait.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/image_file.h"
#include "tests/fixtures/temp_folder.h"

// A temporary folder for the whole-program tests of the printing tools: "home" inside it is the
// editor's home folder (mik2d, links to its font, mikprint and mikpanel), and shell commands run in
// the folder with only that home and the system on PATH, and a state folder of their own. A target
// that includes this defines MIK2D_PROGRAM, MIKPRINT_PROGRAM and MIKPANEL_PROGRAM.
namespace tools::testing {

class ToolFolder {
 public:
  ToolFolder() {
    const std::filesystem::path home = root_ / "home";
    std::filesystem::create_directories(home);
    // A copy: the editor takes the folder a link leads to as its home.
    std::filesystem::copy_file(MIK2D_PROGRAM, home / "mik2d");
    std::filesystem::create_symlink(
        std::filesystem::path(MIK2D_PROGRAM).parent_path() / "CARTA3.LET", home / "CARTA3.LET");
    std::filesystem::create_symlink(MIKPRINT_PROGRAM, home / "mikprint");
    std::filesystem::create_symlink(MIKPANEL_PROGRAM, home / "mikpanel");
  }
  std::filesystem::path Path(const std::string& name) const { return root_ / name; }

  // Runs a shell command in the folder; its exit status, or -1 when it did not exit.
  int Run(const std::string& command) const {
    const std::string line = "cd '" + root_.string() + "' && PATH='" + (root_ / "home").string() +
                             ":/usr/bin:/bin' XDG_STATE_HOME='" + (root_ / "state").string() +
                             "' " + command;
    const int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream(Path(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  std::string Text(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  platform::MonoBitmap Picture(const std::string& name) const {
    platform::ImageReadResult read = platform::ReadImageFile(Path(name));
    if (!read.error.empty()) throw std::runtime_error(read.error);
    return std::move(read.picture);
  }

 private:
  test_fixtures::TempFolder folder_{"mik_print_test"};
  const std::filesystem::path root_ = folder_.root();
};

}  // namespace tools::testing
