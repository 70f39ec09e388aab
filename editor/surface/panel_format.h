#pragma once

#include "formats/panel_layout.h"

namespace editor {
struct Editor;
}

namespace editor::surface {

// Selects a panel format: its width in pixels and bytes, the largest window column (the
// window column is lowered to it), the largest window row 24, the reduced view's place, and
// the text tools' horizontal range. Panel memory is never moved or cleared.
void SetPanelFormat(Editor& editor, formats::PanelFormat format);

}  // namespace editor::surface
