#pragma once

#include "formats/panel_layout.h"

namespace editor {
struct Editor;
}

namespace editor::surface {

// The four panel blocks in the machine's memory, at the segments start-up claimed.
formats::PanelBlocks PanelOf(Editor& editor);

// Zero-fills the panel blocks: 1, 2 and 3 always, block 4 when the largest window row is 24
// (so in every panel format). The flag and header side of clearing the panel is ClearPanel.
void ZeroPanelBlocks(Editor& editor);

}  // namespace editor::surface
