#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editor.h"
#include "editor/program/install_hooks.h"
#include "platform/dos_console.h"
#include "platform/key_script.h"
#include "platform/machine.h"
#include "platform/memory_map.h"
#include "platform/video_bios.h"

namespace editor::testing {

namespace fs = std::filesystem;

// A fresh temporary directory that is the host current directory (and so C:) while it lives.
class TempDirectory {
 public:
  TempDirectory() {
    std::string pattern = (fs::temp_directory_path() / "mik_editor_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
    root_ = fs::canonical(pattern);
    previous_ = fs::current_path();
    fs::current_path(root_);
  }
  ~TempDirectory() {
    fs::current_path(previous_);
    fs::remove_all(root_);
  }
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const fs::path& root() const { return root_; }

  void Write(const fs::path& relative, std::string_view bytes) const {
    fs::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative, std::ios::binary) << bytes;
  }
  // An executable file: what the search for MIK2D.EXE looks for.
  void WriteProgram(const fs::path& relative) const {
    Write(relative, "#!/bin/sh\n");
    fs::permissions(root_ / relative, fs::perms::owner_all);
  }
  // The default font the build made, copied into `relative`.
  void CopyDefaultFont(const fs::path& relative) const {
    const char* bin = std::getenv("MIK_BIN_DIR");
    if (bin == nullptr) throw std::runtime_error("MIK_BIN_DIR is not set");
    fs::create_directories((root_ / relative).parent_path());
    fs::copy_file(fs::path(bin) / "CARTA3.LET", root_ / relative);
  }

 private:
  fs::path root_;
  fs::path previous_;
};

// An environment variable set (or, with nullopt, unset) while it lives, then put back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) previous_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (previous_) {
      setenv(name_, previous_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

inline std::vector<platform::ScriptStep> Keys(std::string_view script) {
  auto parsed = platform::ParseKeyScript(std::string(script));
  return std::get<std::vector<platform::ScriptStep>>(std::move(parsed));
}

// A test machine typing `script` and an editor on it.
struct TestEditor {
  explicit TestEditor(std::string_view script = "", platform::MachineSettings settings = {})
      : machine(platform::Machine::ForTest(Keys(script), std::move(settings))),
        editor(std::make_unique<Editor>(*machine)) {
    program::InstallHooks(*editor);
  }

  std::unique_ptr<platform::Machine> machine;
  std::unique_ptr<Editor> editor;
};

// The text columns 0..76 of pixel rows 192..199 (the status line), even rows then odd rows.
// Columns 77..79 hold the mixing indicator and the position map, which the surface keeps.
inline std::vector<std::uint8_t> StatusLinePixels(platform::Machine& machine) {
  constexpr std::size_t TextColumns = 77;
  std::vector<std::uint8_t> bytes;
  for (std::uint32_t bank : {0u, platform::memory_map::VideoOddBankOffset}) {
    auto rows = machine.memory().Span(
        {platform::memory_map::VideoSegment, static_cast<std::uint16_t>(bank + 96 * 80)}, 4 * 80);
    for (std::size_t row = 0; row < 4; ++row) {
      bytes.insert(bytes.end(), rows.begin() + row * 80, rows.begin() + row * 80 + TextColumns);
    }
  }
  return bytes;
}

// The status line as a mode-6 screen shows `text` printed at row 24, column 0.
inline std::vector<std::uint8_t> StatusLineShowing(std::string_view text) {
  auto machine = platform::Machine::ForTest();
  machine->video().SetMode(6);
  machine->video().SetCursor(24, 0);
  machine->console().PrintString(text);
  return StatusLinePixels(*machine);
}

}  // namespace editor::testing
