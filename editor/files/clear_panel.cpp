#include "editor/files/clear_panel.h"

#include "editor/editor.h"
#include "editor/files/panel_header_exchange.h"
#include "editor/surface/panel_memory.h"

namespace editor::files {

void ClearPanel(Editor& editor) {
  surface::ZeroPanelBlocks(editor);
  editor.files.drawing_modified = false;
  ResetPanelHeader(editor);
}

}  // namespace editor::files
