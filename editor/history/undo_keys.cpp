#include "editor/history/undo_keys.h"

#include <cassert>

#include "editor/editor.h"
#include "editor/files/unmodified_drawing.h"
#include "editor/history/drawing_snapshot.h"
#include "editor/history/live_drawing.h"
#include "editor/surface/drawing_digest.h"

namespace editor::history {
namespace {

bool MacroRunning(const Editor& editor) {
  return editor.key_reader.macro.state != ui::MacroState::Off;
}

bool MacroPlaying(const Editor& editor) {
  const ui::MacroState state = editor.key_reader.macro.state;
  return state == ui::MacroState::Playing || state == ui::MacroState::SilentPlaying;
}

// Ctrl+Z and Ctrl+Y as either key mode reads them: a flush read gives the character alone.
bool IsUndoKey(platform::KeyWord key) {
  return platform::KeyChar(key) == platform::KeyChar(platform::keys::CtrlZ);
}
bool IsRedoKey(platform::KeyWord key) {
  return platform::KeyChar(key) == platform::KeyChar(platform::keys::CtrlY);
}

// "Modified": the history's drawing differs from the one last read, saved or cleared.
void NoteModified(Editor& editor) {
  editor.files.drawing_modified =
      editor.history.drawing.CurrentDigest() != files::UnmodifiedDigest(editor);
}

}  // namespace

void NoteChange(Editor& editor) {
  if (MacroPlaying(editor)) return;
  DrawingHistory& history = editor.history.drawing;
  // A read, save or clear since the last step: a new name for the same picture came from it.
  const bool file_taken = editor.files.unmodified_marks != editor.history.unmodified_marks_seen;
  editor.history.unmodified_marks_seen = editor.files.unmodified_marks;
  // Most waits follow a cursor move or nothing at all: one look at the screen tells.
  const bool unchanged = !history.Empty() && LiveUnchanged(editor, editor.history.live);
  if (history.Empty()) {
    history.Record(CaptureDrawing(editor));
  } else {
    const DrawingSnapshot& current = history.Current();
    const DrawingParts parts = CaptureParts(editor);
    assert(!unchanged || ReadLiveChanges(editor, current.Panel()).Empty());
    const PieceChanges changes =
        unchanged ? PieceChanges{} : ReadLiveChanges(editor, current.Panel());
    if (!changes.Empty() || !SamePictureParts(parts, current)) {
      history.Record(changes, parts);
    } else if (parts != static_cast<const DrawingParts&>(current)) {
      // The same picture under a new name was just saved (or read): no step, and the drawings
      // that had the old name take the new one. A name a restart forgot only amends.
      if (file_taken && parts.panel_name != current.panel_name) {
        history.Rename(current.panel_name, parts.panel_name);
      }
      history.Amend(parts);
    }
  }
  if (unchanged) {
    editor.history.live.panel_accesses = editor.surface.panel_accesses;  // reads of our own
  } else {
    WatchLive(editor, editor.history.live);
  }
  NoteModified(editor);
}

bool ServeUndoKey(Editor& editor, platform::KeyWord key) {
  const bool undo = IsUndoKey(key);
  if (!undo && !IsRedoKey(key)) return false;
  if (MacroRunning(editor)) return true;
  NoteChange(editor);
  DrawingHistory& history = editor.history.drawing;
  if (undo ? !history.CanUndo() : !history.CanRedo()) return true;
  RestoreDrawing(editor, undo ? history.Undo() : history.Redo());
  NoteModified(editor);
  return true;
}

platform::KeyWord ReadKeyBetweenFigures(Editor& editor, ui::KeyMode mode) {
  for (;;) {
    NoteChange(editor);
    const platform::KeyWord key = ui::ReadKey(editor, mode);
    if (!ServeUndoKey(editor, key)) return key;
  }
}

void RestoreLastDrawing(Editor& editor) {
  const DrawingHistory& history = editor.history.drawing;
  if (history.Empty()) return;
  RestoreDrawing(editor, history.Current());
}

}  // namespace editor::history
