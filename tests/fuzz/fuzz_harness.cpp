/*
 * Gives fuzz targets a private directory and a long-lived editor to run readers against, and lets
 * seed writers save their files. The directory and the editor are function-local statics; making
 * the editor makes the directory first, so the directory also outlives it. A target gets the
 * editor at the start of a run, which rewinds or rebuilds it, and only then types keys and calls a
 * reader. The panel helpers work on pixel data alone.
 */
#include "fuzz_harness.h"

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "editor/program/install_hooks.h"
#include "editor/program/memory_plan.h"
#include "editor/program/startup.h"
#include "platform/dos_files.h"
#include "platform/key_script.h"
#include "platform/keyboard.h"
#include "platform/memory_map.h"
#include "platform/video_bios.h"

namespace fuzz {

namespace fs = std::filesystem;

ScratchDirectory& ScratchDirectory::Get() {
  static ScratchDirectory directory;
  return directory;
}

ScratchDirectory::ScratchDirectory() {
  std::string pattern = (fs::temp_directory_path() / "mik_fuzz_XXXXXX").string();
  // mkdtemp replaces the X's in the string's own buffer, so `pattern` holds the real name
  // afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  root_ = fs::canonical(pattern);
  fs::current_path(root_);
  // The user's own configuration folder never reaches a reader, nor a save.
  setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
}

ScratchDirectory::~ScratchDirectory() {
  // The process leaves the directory before deleting it, and the error_code overloads keep a
  // failure from throwing out of the destructor.
  std::error_code ignored;
  fs::current_path(root_.parent_path(), ignored);
  fs::remove_all(root_, ignored);
}

void ScratchDirectory::Write(std::string_view name, Bytes bytes) const {
  std::ofstream out(root_ / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write a scratch file");
}

namespace {

// Enough for any one run: a macro of 20,000 bytes pauses at most 10,000 times, an Enter each.
constexpr std::size_t EnterKeysPerRun = 20'000;

}  // namespace

FuzzEditor& FuzzEditor::Get() {
  static FuzzEditor instance;
  if (instance.machine_->ControlFlag(platform::memory_map::FlagScriptExhausted)) {
    instance.Renew();
  } else {
    // Each run starts at the script's first Enter again.
    instance.machine_->memory().Write32(platform::memory_map::ControlScriptCursor, 0);
  }
  return instance;
}

FuzzEditor::FuzzEditor() { Renew(); }

void FuzzEditor::Renew() {
  ScratchDirectory::Get();
  // The editor was built on the old machine, so it goes before the assignment below destroys that
  // machine.
  editor_.reset();
  const platform::ScriptStep enter{.kind = platform::ScriptStep::Kind::Key,
                                   .key = platform::keys::Enter};
  machine_ = platform::Machine::ForTest(std::vector<platform::ScriptStep>(EnterKeysPerRun, enter));
  editor_ = std::make_unique<editor::Editor>(*machine_);
  editor::program::InstallHooks(*editor_);
  if (!editor::program::ClaimMemory(*editor_).empty())
    throw std::runtime_error("ClaimMemory failed");
  machine_->video().SetMode(6);
  editor::program::InstallHandlers(*editor_);
  // Directory searches (the file lists) put their records in the work area, as at start-up.
  machine_->files().SetDiskTransferAddress({editor_->memory.work_area, 0});
}

void FuzzEditor::TypeKeys(std::string_view script) {
  platform::Keyboard& keyboard = machine_->keyboard();
  keyboard.FlushTypeAhead();
  auto parsed = platform::ParseKeyScript(script);
  // std::get throws if the parser refused the script. Only each step's key is passed on, so the
  // script should hold key steps alone.
  for (const platform::ScriptStep& step : std::get<std::vector<platform::ScriptStep>>(parsed)) {
    keyboard.KeyTyped(step.key);
  }
}

editor::ui::LoadedFile LoadWholeScratchFile(std::string_view name, Bytes bytes,
                                            std::span<std::uint8_t> destination) {
  ScratchDirectory::Get().Write(name, bytes);
  // Get rewinds the Enter script for this read, or rebuilds the machine if the last run used it
  // up; keys typed beforehand survive only the rewind.
  return editor::ui::LoadWholeFile(FuzzEditor::Get().editor(), name, destination,
                                   editor::ui::Quietness::Normal);
}

bool PanelInkWithin(formats::ConstPanelBlocks panel, const PanelRectangle& box) {
  static constexpr std::array<std::uint8_t, formats::PanelRowStride> BlankRow{};
  for (int y = 0; y < formats::PanelRows; ++y) {
    const auto row = panel.Row(y);
    // Most rows and bytes are blank: only an inked byte needs its pixels looked at.
    if (std::memcmp(row.data(), BlankRow.data(), row.size()) == 0) continue;
    const bool row_inside = y >= box.top && y <= box.bottom;
    for (std::size_t at = 0; at < row.size(); ++at) {
      if (row[at] == 0) continue;
      // Ink in a row above or below the box is outside whatever its column.
      if (!row_inside) return false;
      for (int bit = 0; bit < 8; ++bit) {
        // The high bit is the leftmost pixel: 0x04 in byte 1 matches 0x80 >> 5, so x = 1 * 8 + 5 =
        // 13.
        const int x = static_cast<int>(at) * 8 + bit;
        if ((row[at] & (0x80 >> bit)) != 0 && (x < box.left || x > box.right)) return false;
      }
    }
  }
  return true;
}

void ClearPanel(formats::PanelBlocks panel) {
  for (int k = 0; k < formats::PanelBlockCount; ++k) {
    std::fill(panel.BlockAt(k).begin(), panel.BlockAt(k).end(), std::uint8_t{0});
  }
}

void SeedDirectory::Save(std::string_view name, Bytes bytes) {
  std::ofstream out(root_ / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // One failed write keeps this false for good, while later files are still attempted.
  all_saved_ = all_saved_ && static_cast<bool>(out);
}

void SeedDirectory::Save(std::string_view name, std::string_view text) {
  // The view's size sets the length, so a literal's terminating zero is not written.
  Save(name, Bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace fuzz
