#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/image_file.h"
#include "fixtures/program_run.h"

// The screen and the panel a whole-program run leaves, for the undo and close tests, which
// compare runs with each other.
namespace editor::testing {

struct Dumps {
  std::vector<std::uint8_t> screen;
  std::vector<std::uint8_t> panel;
  friend bool operator==(const Dumps&, const Dumps&) = default;
  // How two runs differ, for the failure message.
  friend void PrintTo(const Dumps& dumps, std::ostream* out) {
    *out << "screen " << Ink(dumps.screen) << " ink pixels, panel " << Ink(dumps.panel);
  }
  static int Ink(const std::vector<std::uint8_t>& bits) {
    int ink = 0;
    for (std::uint8_t byte : bits) ink += std::popcount(byte);
    return ink;
  }
};

// Runs `prepare` (in a fresh directory holding NOTA.TXT with `note`, for the files a case
// reads), then `script`; the screen and the panel at its end.
inline Dumps RunDumps(const std::string& prepare, const std::string& script,
                      const std::string& note = "") {
  TempDirectory dir;
  dir.Write("NOTA.TXT", note);
  if (!prepare.empty()) {
    EXPECT_EQ(RunProgram(dir, prepare, ""), 0);
  }
  EXPECT_EQ(RunProgram(dir, script, "--dump-screen screen.pbm --dump-panel panel.pbm"), 0);
  const platform::ImageReadResult screen = platform::ReadImageFile(dir.root() / "screen.pbm");
  const platform::ImageReadResult panel = platform::ReadImageFile(dir.root() / "panel.pbm");
  EXPECT_TRUE(screen.error.empty() && panel.error.empty()) << screen.error << panel.error;
  return {screen.picture.bits, panel.picture.bits};
}

}  // namespace editor::testing
