#include "editor/ui/key_reader.h"

#include <optional>

#include "editor/editor.h"
#include "editor/ui/macro_buffer.h"
#include "editor/ui/macro_commands.h"
#include "editor/ui/status_line.h"
#include "platform/dos_console.h"
#include "platform/keyboard.h"
#include "platform/machine.h"

namespace editor::ui {
namespace {

// One unit of the playback pace; the menus and the list window make it eight.
constexpr std::uint32_t PlaybackPaceIterations = 15000;
constexpr std::string_view PauseMessage = "PAUSA: Tecle [ENTER] para continuar\a";

bool Playing(const MacroSettings& macro) {
  return macro.state == MacroState::Playing || macro.state == MacroState::SilentPlaying;
}

void PauseMacro(Editor& editor) {
  ClearStatusPixels(editor);
  ClearStatusLine(editor);
  Print(editor, PauseMessage);
  editor.machine.keyboard().BiosReadKey();
  ClearStatusPixels(editor);
}

// The next key of the macro being played; nullopt when the playback ended (at its end, or by
// an Esc typed meanwhile), in which case the keys come from the keyboard again.
std::optional<platform::KeyWord> NextPlaybackKey(Editor& editor) {
  MacroSettings& macro = editor.key_reader.macro;
  platform::Machine& machine = editor.machine;
  for (;;) {
    const bool silent = macro.state == MacroState::SilentPlaying;
    machine.BusyWait(PlaybackPaceIterations * (silent ? 1u : macro.speed_factor));
    // Keys typed during a playback are thrown away, except Esc, which stops it.
    if (machine.keyboard().BiosKeyWaiting()) {
      if (platform::KeyChar(machine.keyboard().BiosReadKey()) == 0x1B) {
        EndPlayback(editor);
        return std::nullopt;
      }
    }
    const MacroWord word = ReadMacroWord(MacroBufferOf(editor), macro.position);
    macro.position = static_cast<std::uint16_t>(macro.position + 2);
    switch (word.kind) {
      case MacroWordKind::End:
        EndPlayback(editor);
        return std::nullopt;
      case MacroWordKind::Pause:
        PauseMacro(editor);
        continue;
      case MacroWordKind::Key:
        return word.key;
    }
  }
}

platform::KeyWord ReadDeviceKey(Editor& editor, KeyMode mode) {
  KeyReaderState& reader = editor.key_reader;
  if (reader.mouse.active && reader.mouse_reader != nullptr) return reader.mouse_reader(editor);
  platform::Machine& machine = editor.machine;
  if (mode == KeyMode::Normal) return machine.keyboard().BiosReadKey();
  // DOS flush-and-read: a character key gives its character with scan code 0; an extended key
  // gives 0 first and its scan code on the second read.
  std::uint8_t character = machine.console().FlushAndReadCharNoEcho();
  if (character != 0) return platform::MakeKey(0, character);
  return platform::MakeKey(machine.console().ReadCharNoEcho(), 0);
}

}  // namespace

platform::KeyWord ReadKey(Editor& editor, KeyMode mode) {
  MacroSettings& macro = editor.key_reader.macro;
  for (;;) {
    if (Playing(macro)) {
      if (std::optional<platform::KeyWord> key = NextPlaybackKey(editor)) return *key;
    }
    if (editor.key_reader.before_key) editor.key_reader.before_key(editor);
    const platform::KeyWord key = ReadDeviceKey(editor, mode);
    if (macro.state != MacroState::Recording) return key;
    WriteMacroWord(MacroBufferOf(editor), macro.position, key);
    macro.position = static_cast<std::uint16_t>(macro.position + 2);
    if (macro.position >= MacroLimitBytes) {
      // The 10,000th key still acts once the recording is saved.
      editor.machine.console().PrintString("\a");
      StopRecording(editor);
      return key;
    }
    if (key != PauseMarker) return key;
    // The pause marker only goes into the recording.
  }
}

}  // namespace editor::ui
