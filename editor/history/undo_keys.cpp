#include "editor/history/undo_keys.h"

#include "editor/editor.h"
#include "editor/history/drawing_snapshot.h"
#include "editor/surface/cursor.h"
#include "editor/surface/screen_window.h"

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

}  // namespace

void NoteChange(Editor& editor) {
  if (MacroPlaying(editor)) return;
  DrawingHistory& history = editor.history.drawing;
  DrawingSnapshot drawing = CaptureDrawing(editor);
  if (history.Empty() || !SameDrawing(drawing, history.Current())) {
    history.Record(std::move(drawing));
  } else if (drawing != history.Current()) {
    history.Amend(std::move(drawing));
  }
}

bool ServeUndoKey(Editor& editor, platform::KeyWord key) {
  const bool undo = IsUndoKey(key);
  if (!undo && !IsRedoKey(key)) return false;
  if (MacroRunning(editor)) return true;
  NoteChange(editor);
  DrawingHistory& history = editor.history.drawing;
  if (undo ? !history.CanUndo() : !history.CanRedo()) return true;
  RestoreDrawing(editor, undo ? history.Undo() : history.Redo());
  // The drawing now differs from whatever file it was read from or saved to.
  editor.files.drawing_modified = true;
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
  surface::DrawCursor(editor);  // the cursor is no figure
  surface::StoreScreen(editor);
  surface::DrawCursor(editor);
}

}  // namespace editor::history
