#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../editor_fixture.h"
#include "editor/editor.h"
#include "editor/program/memory_plan.h"
#include "editor/program/startup.h"
#include "editor/surface/screen_window.h"
#include "platform/dos_console.h"
#include "platform/dos_files.h"
#include "platform/machine.h"
#include "platform/video_bios.h"

// An editor on a test machine for the shell's tests: memory claimed, the screen in mode 6, the
// Ctrl-C handler (the restart) installed, and a fresh temporary directory as C:.
namespace editor::ui::testing {

class ShellTest : public ::testing::Test {
 protected:
  void Start(std::string_view script = "") {
    test_ = std::make_unique<editor::testing::TestEditor>(script);
    ASSERT_TRUE(program::ClaimMemory(editor()).empty());
    machine().video().SetMode(6);
    program::InstallHandlers(editor());
    machine().files().SetDiskTransferAddress({editor().memory.work_area, 0});
  }

  // The editor as the program starts it, in the test's directory as its home (with the default
  // font and a program file to find there): start-up done, the main loop not yet entered.
  void StartProgram(std::string_view script) {
    if (!FileExists("CARTA3.LET")) dir_.CopyDefaultFont("CARTA3.LET");
    if (!FileExists("mik2d")) dir_.WriteProgram("mik2d");
    test_ = std::make_unique<editor::testing::TestEditor>(script);
    program::StartUp(editor());
  }

  // Runs `nested` whenever the script types PrtSc: inside whatever key read is waiting then,
  // so a test can look at the screen while a menu or window is open.
  void OnPrintScreen(std::function<void()> nested) {
    constexpr std::uint8_t PrintScreenVector = 0x05;
    // The stub lives in the work area, which these tests do not use otherwise.
    machine().InstallInterruptHandler(PrintScreenVector, {editor().memory.work_area, 0},
                                      std::move(nested));
  }

  Editor& editor() { return *test_->editor; }
  platform::Machine& machine() { return *test_->machine; }
  std::span<std::uint8_t, surface::ScreenBytes> Video() { return surface::VideoOf(editor()); }

  // True when the character cells of text row `row` from `column` on show `text` as DOS
  // printing shows it on a blank screen (`inverted`: with every pixel inverted).
  bool Shows(int row, int column, std::string_view text, bool inverted = false) {
    auto reference = platform::Machine::ForTest();
    reference->video().SetMode(6);
    reference->video().SetCursor(static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(column));
    reference->console().PrintString(text);
    std::span<std::uint8_t> expected =
        reference->memory().Span({platform::memory_map::VideoSegment, 0}, surface::ScreenBytes);
    for (int y = 8 * row; y < 8 * row + 8; ++y) {
      for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t at = (y % 2) * surface::OddBankOffset + (y / 2) * 80 + column + i;
        const std::uint8_t want =
            inverted ? static_cast<std::uint8_t>(~expected[at]) : expected[at];
        if (Video()[at] != want) return false;
      }
    }
    return true;
  }
  bool StatusShows(int column, std::string_view text) { return Shows(24, column, text); }

  void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(dir_.root() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<std::uint8_t> ReadFile(const std::string& name) {
    std::ifstream in(dir_.root() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool FileExists(const std::string& name) { return std::filesystem::exists(dir_.root() / name); }
  const std::filesystem::path& root() const { return dir_.root(); }

 private:
  editor::testing::TempDirectory dir_;
  std::unique_ptr<editor::testing::TestEditor> test_;
};

}  // namespace editor::ui::testing
