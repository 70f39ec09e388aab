#pragma once

#include "editor/surface/surface_state.h"

namespace editor {
struct Editor;
}

// The PAINEL menu's way in and out: while its tools run the screen shows the reduced view,
// the panel-mode flag and the scroll lock are on, and the cursor moves over the view.
namespace editor::navigation {

// What entering panel mode set aside, put back on leaving.
struct PanelModeEntry {
  surface::ScreenPoint cursor_target;
};

// Sets the panel-mode flag and the scroll lock, stores the screen and draws the reduced view
// ("Processando" meanwhile), then puts the cursor at (320, 100) and draws it with the mixing
// indicator. Returns the cursor target to restore.
PanelModeEntry EnterPanelMode(Editor& editor);

// Sets the clip window to the reduced view's frame: done each time the PAINEL menu is shown.
void ClipToReducedView(Editor& editor);

// Clears both flags, sets the clip window to the full drawing rows, puts the cursor back,
// loads the screen from the panel and draws the cursor.
void LeavePanelMode(Editor& editor, const PanelModeEntry& entry);

}  // namespace editor::navigation
