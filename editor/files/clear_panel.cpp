/*
 * Empties the drawing in memory, blocks then header, and last takes that blank state as the
 * unmodified one.
 */
#include "editor/files/clear_panel.h"

#include "editor/editor.h"
#include "editor/files/panel_header_exchange.h"
#include "editor/files/unmodified_drawing.h"
#include "editor/surface/panel_memory.h"

namespace editor::files {

void ClearPanel(Editor& editor) {
  surface::ZeroPanelBlocks(editor);
  ResetPanelHeader(editor);
  MarkDrawingUnmodified(editor);
}

}  // namespace editor::files
