#include "editor/ui/macro_commands.h"

#include <algorithm>

#include "editor/editor.h"
#include "editor/ui/field_editor.h"
#include "editor/ui/macro_buffer.h"
#include "editor/ui/status_line.h"
#include "editor/ui/whole_file.h"
#include "platform/dos_console.h"
#include "platform/keyboard.h"
#include "platform/machine.h"

namespace editor::ui {
namespace {

constexpr std::string_view MacroExtension = ".MAC";
constexpr std::string_view MacroPattern = "*.MAC";
constexpr std::uint8_t SaveFieldColumn = 35;
constexpr std::uint8_t ReadFieldColumn = 32;
constexpr std::uint8_t NameFieldChars = 24;

bool ClaimMacroBuffer(Editor& editor) {
  platform::Machine& machine = editor.machine;
  platform::DosArena::Allocation block =
      machine.arena().Allocate(MacroBufferParagraphs, machine.psp_segment());
  if (block.error != platform::DosError::None) return false;
  editor.key_reader.macro.buffer_segment = block.segment;
  const std::span<std::uint8_t> zeroed = MacroBufferOf(editor).first(MacroZeroedBytes);
  std::fill(zeroed.begin(), zeroed.end(), std::uint8_t{0});  // a memset, also in unoptimised builds
  return true;
}

void FreeMacroBuffer(Editor& editor) {
  MacroSettings& macro = editor.key_reader.macro;
  if (macro.buffer_segment == 0) return;
  editor.machine.arena().Free(macro.buffer_segment);
  macro.buffer_segment = 0;
}

// Gives a claimed buffer back when the command that claimed it is left without a use for it,
// a restart unwinding through its prompt included.
class BufferRelease {
 public:
  explicit BufferRelease(Editor& editor, bool armed = true) : editor_(editor), armed_(armed) {}
  ~BufferRelease() {
    if (armed_) FreeMacroBuffer(editor_);
  }
  BufferRelease(const BufferRelease&) = delete;
  BufferRelease& operator=(const BufferRelease&) = delete;
  void Arm() { armed_ = true; }
  void Keep() { armed_ = false; }

 private:
  Editor& editor_;
  bool armed_;
};

FieldRequest MacroNameField(std::uint8_t column, bool open_list_at_once) {
  FieldRequest request;
  request.column = column;
  request.length = NameFieldChars;
  request.kind = FieldKind::FileName;
  request.list = FieldList::Directory;
  request.pattern = MacroPattern;
  request.open_list_at_once = open_list_at_once;
  return request;
}

bool Playing(const MacroSettings& macro) {
  return macro.state == MacroState::Playing || macro.state == MacroState::SilentPlaying;
}

void RememberMacroName(MacroSettings& macro, std::string_view name) {
  macro.name.fill(' ');
  std::copy_n(name.begin(), std::min(name.size(), macro.name.size()), macro.name.begin());
}

}  // namespace

void SetMacroState(Editor& editor, MacroState state) {
  editor.key_reader.macro.state = state;
  editor.surface.feedback =
      state == MacroState::SilentPlaying ? surface::Feedback::Hidden : surface::Feedback::Shown;
}

std::span<std::uint8_t> MacroBufferOf(Editor& editor) {
  const std::uint16_t segment = editor.key_reader.macro.buffer_segment;
  if (segment == 0) return {};
  return editor.machine.memory().Span({segment, 0}, MacroBufferBytes);
}

void StopRecording(Editor& editor) {
  MacroSettings& macro = editor.key_reader.macro;
  SetMacroState(editor, MacroState::Off);
  BufferRelease release(editor);
  ClearStatusLine(editor);
  Print(editor, SavePrompt);
  const FieldResult entry = EditField(editor, MacroNameField(SaveFieldColumn, false));
  if (entry.accepted) {
    ui::WriteBlockFile(editor, ui::WithDefaultExtension(entry.text, MacroExtension),
                       MacroBufferOf(editor), macro.position, ui::WrittenLength::Exact);
  }
  macro.position = 0;
}

void EndPlayback(Editor& editor) {
  MacroSettings& macro = editor.key_reader.macro;
  const bool silent = macro.state == MacroState::SilentPlaying;
  SetMacroState(editor, MacroState::Off);
  macro.silent_request = false;
  FreeMacroBuffer(editor);
  // Nothing of a silent playback was shown: the restart redraws the screen from the panel.
  if (silent) editor.machine.console().RaiseCtrlC();
}

bool ToggleMacroRecording(Editor& editor) {
  MacroSettings& macro = editor.key_reader.macro;
  switch (macro.state) {
    case MacroState::Off:
      if (!ClaimMacroBuffer(editor)) return false;
      macro.position = 0;
      SetMacroState(editor, MacroState::Recording);
      editor.key_reader.mouse.active = false;
      ClearStatusLine(editor);
      Print(editor, RecordingOnMessage);
      editor.machine.keyboard().BiosReadKey();  // read past the key reader: not recorded
      return true;
    case MacroState::Recording:
      StopRecording(editor);
      return false;
    case MacroState::Playing:
    case MacroState::SilentPlaying:
      return false;
  }
  return false;
}

bool PlayMacroFile(Editor& editor, Playback playback) {
  MacroSettings& macro = editor.key_reader.macro;
  if (playback == Playback::Silent) macro.silent_request = true;
  const MacroState state_before = macro.state;
  if (state_before == MacroState::Off && !ClaimMacroBuffer(editor)) {
    macro.silent_request = false;
    return false;
  }
  // A buffer claimed here goes back unless a playback starts with it.
  BufferRelease release(editor, state_before == MacroState::Off);

  ClearStatusLine(editor);
  Print(editor, ReadPrompt);
  const FieldResult entry = EditField(editor, MacroNameField(ReadFieldColumn, true));
  std::string name;
  if (entry.accepted) {
    name = ui::WithDefaultExtension(entry.text, MacroExtension);
    RememberMacroName(macro, name);
  }

  if (state_before == MacroState::Recording) {
    // The prompt's keys were recorded too; a recording that filled up during the prompt has
    // already had its save prompt.
    if (macro.state == MacroState::Recording) StopRecording(editor);
    macro.silent_request = false;
    return false;
  }
  // A playback that ran out (or was stopped with Esc) during the prompt gave its buffer back.
  if (macro.buffer_segment == 0) {
    if (!ClaimMacroBuffer(editor)) {
      macro.silent_request = false;
      return false;
    }
    release.Arm();
  }
  const bool playing = Playing(macro);
  if (entry.accepted) {
    std::span<std::uint8_t> loadable = MacroBufferOf(editor).first(MacroLimitBytes);
    std::fill(loadable.begin(), loadable.end(), std::uint8_t{0});
    const ui::LoadedFile loaded = ui::LoadWholeFile(editor, name, loadable, ui::Quietness::Normal);
    if (!loaded.opened || loaded.too_long) {
      // The buffer no longer holds the macro that was playing: that playback ends here (its
      // zeroed words may already have ended it while the open error waited for its key).
      if (playing) {
        release.Keep();
        EndPlayback(editor);
      }
      if (loaded.too_long) {
        ClearStatusLine(editor);
        Acknowledge(editor, TooLongMessage);
      }
      macro.silent_request = false;
      return false;
    }
  } else if (!playing) {
    macro.silent_request = false;
    return false;
  }
  // Inside a playback a cancelled prompt plays the same buffer again from its start.
  SetMacroState(editor, macro.silent_request ? MacroState::SilentPlaying : MacroState::Playing);
  macro.position = 0;
  release.Keep();
  return true;
}

}  // namespace editor::ui
