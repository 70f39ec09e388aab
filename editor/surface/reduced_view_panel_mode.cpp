/*
 * Brackets a tool's work on the reduced view. EnterPanelMode saves the drawing rows into the
 * panel, replaces them with the reduced view and returns the old cursor place, which
 * LeavePanelMode needs to undo the change. ClipToReducedView is a separate step in between, and
 * leaving restores the full clip window.
 */
#include "editor/surface/reduced_view_panel_mode.h"

#include <string_view>

#include "editor/editor.h"
#include "editor/shell/status_line.h"
#include "editor/surface/cursor.h"
#include "editor/surface/indicators.h"
#include "editor/surface/reduced_view.h"
#include "editor/surface/reduced_view_pixels.h"
#include "editor/surface/screen_window.h"

namespace editor::surface {
namespace {

constexpr std::uint8_t SecondaryColumn = 61;
constexpr std::string_view ProcessingText = "Processando   ";
constexpr std::string_view SecondaryBlank = "              ";
constexpr ScreenPoint PanelModeCursor{320, 100};

}  // namespace

PanelModeEntry EnterPanelMode(Editor& editor) {
  CursorState& cursor = editor.surface.cursor;
  cursor.panel_mode = true;
  cursor.scroll_lock = true;
  // The cursor comes off the screen before StoreScreen, which would otherwise copy its pixels into
  // the panel.
  DrawCursor(editor);
  StoreScreen(editor);
  shell::SetCursor(editor, shell::StatusRow, SecondaryColumn);
  shell::Print(editor, ProcessingText);
  DrawReducedView(editor);
  shell::SetCursor(editor, shell::StatusRow, SecondaryColumn);
  shell::Print(editor, SecondaryBlank);
  const PanelModeEntry entry{cursor.target};
  cursor.target = PanelModeCursor;
  cursor.drawn = PanelModeCursor;
  ShowMixingIndicator(editor);
  DrawCursor(editor);
  return entry;
}

void ClipToReducedView(Editor& editor) {
  editor.surface.drawing.clip = ReducedViewFrame(editor.surface.format);
}

void LeavePanelMode(Editor& editor, const PanelModeEntry& entry) {
  CursorState& cursor = editor.surface.cursor;
  cursor.panel_mode = false;
  cursor.scroll_lock = false;
  editor.surface.drawing.clip = ClipWindow{};
  cursor.target = entry.cursor_target;
  cursor.drawn = entry.cursor_target;
  // Overwrites the reduced view with the panel's own pixels, so what a tool drew on the view is
  // gone unless it also changed the panel.
  LoadScreen(editor);
  DrawCursor(editor);
}

}  // namespace editor::surface
