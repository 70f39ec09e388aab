#pragma once

#include "editor/ui/key_reader.h"
#include "platform/key_words.h"

namespace editor {
struct Editor;
}

namespace editor::history {

// Where the editor waits for a key between figures, and where a menu gets control back: takes
// a step when the drawing (panel with the screen over it, format, header) changed since the
// history's current drawing (the first call starts the history); a new window or name alone
// is no step. Sets "modified" by the drawing's digest. Nothing while a macro plays, so a whole
// playback is one step, taken at the first wait after it.
void NoteChange(Editor& editor);

// Ctrl+Z takes the last change back, Ctrl+Y puts it back; both note a change first, so what was
// just done is what goes, and both set "modified" by the drawing arrived at. They do nothing while a macro records or plays (a playback starts
// from a cleared panel, not from the history). False for any other key.
bool ServeUndoKey(Editor& editor, platform::KeyWord key);

// The key read of a tool waiting for its next figure: notes a change, reads a key and serves
// Ctrl+Z and Ctrl+Y itself, reading again after them; returns any other key.
platform::KeyWord ReadKeyBetweenFigures(Editor& editor, ui::KeyMode mode);

// After a restart: puts back the history's current drawing, the drawing as of the last wait
// between figures (every figure finished by then, the panel name, format and header), in panel
// memory and on the screen. Nothing when the history has not started.
void RestoreLastDrawing(Editor& editor);

}  // namespace editor::history
