#pragma once

#include <cstddef>

#include "formats/panel_layout.h"

// Moving and copying blocks of the panel itself, in units of half a byte (4 pixels) across and
// rows down, for the PAINEL tools that choose the block on the reduced view. Pure functions
// over the panel's bytes.
namespace editor::tools {

// A block converted from the reduced view to panel units. Columns count half bytes ("nibbles"):
// nibble 2 b is the high half (the left 4 pixels) of byte column b, 2 b + 1 its low half.
struct PanelBlockMove {
  int source_left = 0;  // first and last half byte of every source row, inclusive
  int source_right = 0;
  int source_top = 0;  // first and last source row, inclusive
  int source_bottom = 0;
  int destination_left = 0;  // first half byte and row of the destination
  int destination_top = 0;
};

// A reduced-view pixel is a half byte across and 4 panel rows down: the block from (left, top)
// to (right, bottom) of the reduced view, whose left edge is at screen x `view_left` and top
// edge at 0, and the destination with its top-left pixel at (destination_x, destination_y).
// The block is cut at the view's edges (half byte 0 and 2 `row_bytes` - 1, rows 0 and 767),
// the destination moved with a cut left or top edge; a block wholly outside comes back with
// its right before its left or its bottom above its top, which copies and clears nothing.
PanelBlockMove ConvertReducedBlock(int left, int right, int top, int bottom, int destination_x,
                                   int destination_y, int view_left, std::size_t row_bytes);

// Copies the source block to the destination: every destination half byte takes the source
// half byte at the same place in the block, the half bytes beside the block keep theirs. Rows
// go top to bottom when the block moves up and bottom to top when it moves down, so an
// overlapping move copies every row before it is overwritten. Destination parts at or beyond
// `row_bytes` (the panel format's width in bytes) or below row 767 are not written.
void PanelBlockCopy(const formats::PanelBlocks& panel, std::size_t row_bytes,
                    const PanelBlockMove& move);

enum class SourceClearing : bool { UncoveredPart = false, WholeBlock = true };

// Clears the source block in the panel. With UncoveredPart, a source row that the destination
// covers (its rows and half bytes overlap) keeps the part the destination now holds: only the
// strip the block left behind is cleared. The destination is taken as cut at the panel's width
// and at row 767.
void ClearPanelSource(const formats::PanelBlocks& panel, std::size_t row_bytes,
                      const PanelBlockMove& move, SourceClearing clearing);

}  // namespace editor::tools
