/*
 * Gives access to the panel's four blocks inside the machine's memory and clears them. The views
 * own nothing and rely on the segments stored in the memory plan.
 */
#include "editor/surface/panel_memory.h"

#include <algorithm>

#include "editor/editor.h"
#include "platform/machine.h"

namespace editor::surface {
namespace {

formats::PanelBlocks::Block BlockAt(Editor& editor, int k) {
  std::uint16_t segment = editor.memory.panel_blocks[k];
  return formats::PanelBlocks::Block(
      editor.machine.memory().Span({segment, 0}, formats::PanelBlockBytes).data(),
      formats::PanelBlockBytes);
}

}  // namespace

// The counter rises on each call, whether the caller reads or writes. All four segments must be
// claimed first, even if fewer blocks are used.
formats::PanelBlocks PanelOf(Editor& editor) {
  ++editor.surface.panel_accesses;
  return {BlockAt(editor, 0), BlockAt(editor, 1), BlockAt(editor, 2), BlockAt(editor, 3)};
}

void ZeroPanelBlocks(Editor& editor) {
  formats::PanelBlocks panel = PanelOf(editor);
  // Block 4 holds rows 576..767, which only a largest window row of 24 reaches.
  int blocks = editor.surface.format.largest_row == 24 ? 4 : 3;
  for (int k = 0; k < blocks; ++k) std::ranges::fill(panel.BlockAt(k), std::uint8_t{0});
}

}  // namespace editor::surface
