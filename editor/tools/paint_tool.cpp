#include "editor/tools/paint_tool.h"

#include <algorithm>
#include <string_view>

#include "editor/editor.h"
#include "editor/history/undo_keys.h"
#include "editor/key_kinds.h"
#include "editor/navigation/common_keys.h"
#include "editor/surface/cursor.h"
#include "editor/surface/pixels.h"
#include "editor/surface/screen_window.h"
#include "editor/tools/hatch_palette.h"
#include "editor/tools/hatch_patterns.h"
#include "editor/tools/paint_fill.h"
#include "editor/ui/help_pages.h"
#include "editor/ui/help_window.h"
#include "editor/ui/key_reader.h"
#include "editor/ui/status_line.h"

namespace editor::tools {
namespace {

namespace keys = platform::keys;

constexpr std::string_view StartPrompt = "PINTAR:  [ENTER]-Marcar inicio  [ESC]-Abandonar";
constexpr std::string_view ConfirmPrompt = "PINTAR: [F2]-Hachura  [ENTER]-Confirma  [ESC]-Abandona";
constexpr std::string_view OverflowMessage = "Figura muito complexa. Tecle [ENTER].\a";
// The snapshot of the filled screen: video memory up to the end of the last drawing row.
constexpr std::size_t SnapshotBytes = 16000;

bool InkUnderCursor(Editor& editor) {
  const surface::ScreenPoint target = editor.surface.cursor.target;
  return (surface::VideoOf(editor)[surface::PixelAddress(target.x, target.y)] &
          surface::PixelMask(target.x)) != 0;
}

// Waits for Enter on a blank pixel and fills its region; false after Esc. The cursor is off
// on a true return.
bool FillAtStartPoint(Editor& editor) {
  for (;;) {
    const platform::KeyWord key = history::ReadKeyBetweenFigures(editor, ui::KeyMode::Normal);
    if (IsEsc(key)) return false;
    if (key == keys::F1) {
      ui::ShowHelp(editor, ui::help_page::Paint);
    } else if (IsEnter(key)) {
      surface::DrawCursor(editor);
      if (!InkUnderCursor(editor)) break;
      surface::DrawCursor(editor);
    } else if (IsExtended(key) || IsPlus(key)) {
      navigation::CommonKeys(editor, key);
    }
  }
  const surface::ScreenPoint target = editor.surface.cursor.target;
  if (FloodFill(surface::VideoOf(editor), editor.surface.scratch, editor.surface.drawing.clip,
                target.x, target.y) == FillResult::Overflow) {
    ui::ClearStatusLine(editor);
    ui::Print(editor, OverflowMessage);
    ui::ReadKey(editor, ui::KeyMode::Normal);
  }
  return true;
}

// Enter keeps the fill (or its hatch) and Esc takes it away; F2 replaces the solid fill by a
// hatch chosen from the palette, laid over the drawing as it was before the fill. The palette
// opens on the choice the last F2 of this fill confirmed, so a hatch can be adjusted by a step.
void ConfirmFill(Editor& editor) {
  std::span<std::uint8_t, surface::ScreenBytes> video = surface::VideoOf(editor);
  surface::ScratchArea& snapshot = editor.surface.scratch;
  std::copy_n(video.begin(), SnapshotBytes, snapshot.begin());
  int choice = 0;
  for (;;) {
    ui::ClearStatusLine(editor);
    ui::Print(editor, ConfirmPrompt);
    editor.key_reader.mouse_key = keys::F2;
    const platform::KeyWord key = ui::ReadKey(editor, ui::KeyMode::Flush);
    if (IsEnter(key)) {
      surface::StoreScreen(editor);
      editor.files.drawing_modified = true;
      return;
    }
    if (IsEsc(key)) {
      surface::LoadScreen(editor);
      return;
    }
    if (key == keys::F2) {
      choice = SelectHatch(editor, choice);
      surface::LoadScreen(editor);
      ApplyHatch(surface::VideoOf(editor), snapshot, HatchSelectionOf(choice));
    }
  }
}

}  // namespace

void PaintTool(Editor& editor) {
  for (;;) {
    ui::ClearStatusLine(editor);
    ui::Print(editor, StartPrompt);
    surface::DrawCursor(editor);
    surface::StoreScreen(editor);
    surface::DrawCursor(editor);
    if (!FillAtStartPoint(editor)) return;
    ConfirmFill(editor);
    surface::DrawCursor(editor);
  }
}

}  // namespace editor::tools
