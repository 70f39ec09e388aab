/*
 * Runs its own key loop that moves the window over the panel while the cursor is off the screen.
 * The screen is stored once, for the window's old place; after that a change of the window only
 * loads. Keys without a meaning here are dropped, not passed to the common handler.
 */
#include "editor/navigation/page_window.h"

#include <algorithm>
#include <string_view>

#include "editor/editor.h"
#include "editor/navigation/indicators.h"
#include "editor/surface/cursor.h"
#include "editor/surface/screen_window.h"
#include "editor/ui/key_reader.h"
#include "editor/ui/status_line.h"

namespace editor::navigation {
namespace {

constexpr std::uint8_t SecondaryColumn = 61;
constexpr std::string_view PagingText = "Paginar       ";
constexpr std::string_view SecondaryBlank = "              ";
constexpr int PageUnits = 4;  // half a screen: 320 pixels or 96 rows

}  // namespace

void PageWindow(Editor& editor) {
  if (editor.surface.cursor.panel_mode) return;
  surface::WindowPosition& window = editor.surface.window;
  const surface::PanelFormatSettings& format = editor.surface.format;

  // The cursor comes off first so that its pixels do not get into the panel. The store must
  // precede the rounding, because the window position tells where in the panel the screen belongs.
  surface::DrawCursor(editor);
  surface::StoreScreen(editor);
  window.column = static_cast<std::uint8_t>(window.column / PageUnits * PageUnits);
  window.row = static_cast<std::uint8_t>(window.row / PageUnits * PageUnits);
  surface::LoadScreen(editor);
  ui::SetCursor(editor, ui::StatusRow, SecondaryColumn);
  ui::Print(editor, PagingText);

  for (;;) {
    ShowMixingIndicator(editor);
    DrawPositionMap(editor);
    const platform::KeyWord key = ui::ReadKey(editor, ui::KeyMode::Normal);
    if (platform::KeyChar(key) == platform::KeyChar(platform::keys::Esc) ||
        key == platform::keys::F9) {
      surface::DrawCursor(editor);
      ui::SetCursor(editor, ui::StatusRow, SecondaryColumn);
      ui::Print(editor, SecondaryBlank);
      return;
    }
    const surface::WindowPosition before = window;
    switch (key) {
      case platform::keys::Up:
        if (window.row >= PageUnits) window.row -= PageUnits;
        break;
      case platform::keys::Down:
        // Down takes a full step or none: with a largest row of 18, row 16 stays.
        if (window.row + PageUnits <= format.largest_row) window.row += PageUnits;
        break;
      case platform::keys::Right:
        // Right may take a shorter last step: with a largest column of 13, column 12 goes to 13,
        // and Left then leads to 9.
        window.column = static_cast<std::uint8_t>(
            std::min<int>(window.column + PageUnits, format.largest_column));
        break;
      case platform::keys::Left:
        // The difference is an int, so column 1 gives -3 and becomes 0 instead of wrapping round.
        window.column = static_cast<std::uint8_t>(std::max(window.column - PageUnits, 0));
        break;
      default:
        break;
    }
    if (window != before) surface::LoadScreen(editor);
  }
}

}  // namespace editor::navigation
