#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editor.h"
#include "editor/ui/whole_file.h"
#include "formats/panel_layout.h"
#include "platform/machine.h"

// The plumbing every fuzz target and seed writer shares: a scratch directory for the readers
// that open files, one editor per process on a test machine, and the seed corpus directory.
namespace fuzz {

using Bytes = std::span<const std::uint8_t>;

// A temporary directory made on first use, which is then the process's current directory
// (and so drive C: of the machines made after it); removed when the process ends.
class ScratchDirectory {
 public:
  static ScratchDirectory& Get();

  // Writes `bytes` as the file `name` in the directory, replacing what was there.
  void Write(std::string_view name, Bytes bytes) const;

  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

 private:
  ScratchDirectory();
  std::filesystem::path root_;
};

// An editor on a test machine, its memory claimed, the screen in mode 6 and its handlers
// installed, as the program has it once started; made once and reused, since a machine takes
// far longer to make than a reader to run. A target types what a reader will ask for with
// TypeKeys; a reader waiting for a key with none typed gets Enter. The machine's key script is
// a run of Enter keys that each run starts again from its first; a reader asking for more than
// a run has ends in platform::ProgramExit, which the target catches: that run ends there.
class FuzzEditor {
 public:
  // The process's editor, made on first use (in the scratch directory), and made again when
  // the last run used up its Enter keys (it ended half-way through a command); its key script
  // rewound.
  static FuzzEditor& Get();

  editor::Editor& editor() { return *editor_; }

  // Puts the keys of a key script into the BIOS keyboard buffer (15 keys at most; more are
  // dropped with a bell), after emptying it.
  void TypeKeys(std::string_view script);

 private:
  FuzzEditor();
  // A fresh machine and editor.
  void Renew();
  std::unique_ptr<platform::Machine> machine_;
  std::unique_ptr<editor::Editor> editor_;
};

// Writes `bytes` as the scratch file `name` and reads it into `destination` with the editor's
// whole-file reader, as the file commands read their files (a message waits for an Enter).
editor::ui::LoadedFile LoadWholeScratchFile(std::string_view name, Bytes bytes,
                                            std::span<std::uint8_t> destination);

// The seed corpus directory that a seed writer fills.
class SeedDirectory {
 public:
  explicit SeedDirectory(const std::filesystem::path& root)
      : root_(std::filesystem::absolute(root)) {}

  void Save(std::string_view name, Bytes bytes);
  void Save(std::string_view name, std::string_view text);

  // False when any file could not be written.
  bool AllSaved() const { return all_saved_; }

 private:
  std::filesystem::path root_;
  bool all_saved_ = true;
};

// An inclusive rectangle of panel pixels.
struct PanelRectangle {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// True when every inked pixel of the panel lies inside `box`.
bool PanelInkWithin(formats::ConstPanelBlocks panel, const PanelRectangle& box);

// Clears every pixel of the panel.
void ClearPanel(formats::PanelBlocks panel);

// Defined by each seed writer: writes its target's seeds. seed_main.cpp calls it.
void WriteSeeds(SeedDirectory& seeds);

// Ends the process with a crash that libFuzzer reports, the input kept, when `holds` is false:
// the checks of a target beyond "no crash". The check's place is printed first (the default
// arguments take the caller's file and line).
inline void Check(bool holds, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed at %s:%d\n", file, line);
  __builtin_trap();
}

}  // namespace fuzz
