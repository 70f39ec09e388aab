#pragma once

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor_fixture.h"
#include "platform/dos_console.h"
#include "formats/panel_file.h"
#include "formats/panel_picture.h"
#include "platform/image_file.h"
#include "platform/machine.h"
#include "platform/screen_picture.h"
#include "platform/video_bios.h"

// The whole program under test: mik2d run headless from a temporary directory. A test target
// that includes this defines MIK2D_PROGRAM as the built program's path.
namespace editor::testing {

// A state folder in `dir` that no run has used, so that the recovery copy one run leaves never
// stops another at the recovery question.
inline std::filesystem::path FreshStateFolder(const TempDirectory& dir) {
  static int runs = 0;
  return dir.root() / "state" / ("run-" + std::to_string(++runs));
}

// The environment setting that puts a run's recovery copies in `state`: put in front of the
// program's command.
inline std::string StateHomeSetting(const std::filesystem::path& state) {
  return "XDG_STATE_HOME='" + state.string() + "' ";
}

// The same with a state folder of the run's own.
inline std::string OwnStateHome(const TempDirectory& dir) {
  return StateHomeSetting(FreshStateFolder(dir));
}

// Runs mik2d in `dir` with its home directory on PATH and a state folder of its own, typing
// `script` (kept in keys.txt) and given `dumps` ("--dump-panel panel.png"); what it prints goes
// to output.txt. `settings` go in front of the program's command ("MIK_PRINTER=/dev/full "); an
// XDG_STATE_HOME among them gives runs that share their recovery copies one folder. Its exit
// status, or -1 when it did not exit.
inline int RunProgram(const TempDirectory& dir, std::string_view script, std::string_view dumps,
                      std::string_view settings = {}) {
  dir.Write("keys.txt", script);
  const std::filesystem::path program = MIK2D_PROGRAM;
  const std::string command = "cd '" + dir.root().string() + "' && " + OwnStateHome(dir) +
                              std::string(settings) + "PATH='" +
                              program.parent_path().string() + ":/usr/bin:/bin' '" +
                              program.string() + "' --headless --keys keys.txt " +
                              std::string(dumps) + " >output.txt 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every byte of the file at `path`; none when it cannot be read.
inline std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The panel a panel file holds, as a 1600 x 768 picture like the program's panel dump.
inline platform::MonoBitmap PictureOfPanelFile(std::span<const std::uint8_t> file) {
  formats::PanelMemory memory;
  formats::DecodePanelFile(file, memory.Blocks());
  return formats::PanelToBitmap(memory.Blocks(), formats::PanelWidthPx);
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

// True when the status line's text columns (0..76 of text row 24) of `screen`, a 640 x 200
// dump, show `text` from column 0 and nothing after it.
inline bool StatusLineShows(const platform::MonoBitmap& screen, std::string_view text) {
  auto reference = platform::Machine::ForTest();
  reference->video().SetMode(6);
  reference->video().SetCursor(24, 0);
  reference->console().PrintString(text);
  const platform::MonoBitmap expected = platform::RenderScreenMono(reference->CurrentScreen());
  constexpr int StatusTop = 192;
  constexpr int TextColumnsPx = 77 * 8;
  for (int y = StatusTop; y < StatusTop + 8; ++y) {
    for (int x = 0; x < TextColumnsPx; ++x) {
      if (screen.Get(x, y) != expected.Get(x, y)) return false;
    }
  }
  return true;
}

}  // namespace editor::testing
