/*
 * Swaps the editing screen for the reduced view and back. The two calls form a pair: the entry
 * value carries the cursor target from one to the other, while the panel holds the drawing. With
 * the scroll lock on, ScrollToCursor only clamps the target, so moving the cursor over the view
 * does not shift the window.
 */
#include "editor/navigation/reduced_view_panel_mode.h"

#include <string_view>

#include "editor/editor.h"
#include "editor/navigation/indicators.h"
#include "editor/navigation/reduced_view.h"
#include "editor/surface/cursor.h"
#include "editor/surface/reduced_view_pixels.h"
#include "editor/surface/screen_window.h"
#include "editor/ui/status_line.h"

namespace editor::navigation {
namespace {

constexpr std::uint8_t SecondaryColumn = 61;
constexpr std::string_view ProcessingText = "Processando   ";
constexpr std::string_view SecondaryBlank = "              ";
constexpr surface::ScreenPoint PanelModeCursor{320, 100};

}  // namespace

PanelModeEntry EnterPanelMode(Editor& editor) {
  surface::CursorState& cursor = editor.surface.cursor;
  cursor.panel_mode = true;
  cursor.scroll_lock = true;
  surface::DrawCursor(editor);
  surface::StoreScreen(editor);
  ui::SetCursor(editor, ui::StatusRow, SecondaryColumn);
  ui::Print(editor, ProcessingText);
  DrawReducedView(editor);
  ui::SetCursor(editor, ui::StatusRow, SecondaryColumn);
  ui::Print(editor, SecondaryBlank);
  const PanelModeEntry entry{cursor.target};
  cursor.target = PanelModeCursor;
  // The drawn position has to change too, since the next DrawCursor paints there; the old cursor
  // was already removed before the store.
  cursor.drawn = PanelModeCursor;
  ShowMixingIndicator(editor);
  surface::DrawCursor(editor);
  return entry;
}

void ClipToReducedView(Editor& editor) {
  editor.surface.drawing.clip = surface::ReducedViewFrame(editor.surface.format);
}

void LeavePanelMode(Editor& editor, const PanelModeEntry& entry) {
  surface::CursorState& cursor = editor.surface.cursor;
  cursor.panel_mode = false;
  cursor.scroll_lock = false;
  editor.surface.drawing.clip = surface::ClipWindow{};
  cursor.target = entry.cursor_target;
  cursor.drawn = entry.cursor_target;
  // Loading replaces the view together with the cursor on it, so the cursor needs no removal first
  // and is painted once afterwards.
  surface::LoadScreen(editor);
  surface::DrawCursor(editor);
}

}  // namespace editor::navigation
