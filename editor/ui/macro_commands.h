#pragma once

#include <span>
#include <string_view>

#include "editor/ui/key_reader_state.h"

namespace editor {
struct Editor;
}

// The macro commands of the main loop: record (Alt+F5), play (Alt+F6) and play silently
// (Alt+F8), with their prompts and the macro buffer's DOS block.
namespace editor::ui {

constexpr std::string_view RecordingOnMessage = "MACRO-COMANDOS: Ligado\a";
constexpr std::string_view SavePrompt = "Gravar Macro [u:\\rota\\nome.mac] : ";
constexpr std::string_view ReadPrompt = "Ler Macro [u:\\rota\\nome.mac] : ";
constexpr std::string_view TooLongMessage = "Macro maior que 20000 bytes.  Tecle [ENTER].\a";

// The one way the macro state changes: a silent playback also hides the surface's feedback (the
// cursor and the dotted rubber band), any other state shows it.
void SetMacroState(Editor& editor, MacroState state);

// Alt+F5: starts a recording when none runs (claiming the buffer, switching the mouse off and
// waiting for a key after "MACRO-COMANDOS: Ligado"), stops one with the save prompt, and does
// nothing during a playback. True when recording is now on.
bool ToggleMacroRecording(Editor& editor);

// Whether a macro plays with the screen shown (Alt+F6) or silently (Alt+F8).
enum class Playback : std::uint8_t { Shown, Silent };

// Alt+F6 (Shown) and Alt+F8 (Silent): the read prompt, then the file is read
// into the buffer and played from its start. A recording running meanwhile stops with the save
// prompt instead. Inside a playing macro this chains to the named file; a file that cannot be
// read (or is longer than 20,000 bytes, which is refused) ends that playback. True when a
// playback started.
bool PlayMacroFile(Editor& editor, Playback playback);

// Ends a recording: the save prompt writes the recorded keys when a name is given, and the
// buffer is given back either way. Also run when the buffer fills.
void StopRecording(Editor& editor);

// Ends a playback: state off, silent request cleared, buffer given back. A silent playback's
// end restarts the main loop (and so does not return).
void EndPlayback(Editor& editor);

// The macro buffer's 20,480 bytes; empty when no buffer is claimed.
std::span<std::uint8_t> MacroBufferOf(Editor& editor);

}  // namespace editor::ui
