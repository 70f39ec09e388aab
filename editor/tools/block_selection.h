#pragma once

#include <cstdint>

namespace editor {
struct Editor;
}

// Marking a block of the screen with two corners, the one interaction most screen tools share.
namespace editor::tools {

enum class BlockResult : std::uint8_t { Confirmed = 0, Abandoned = 1 };

// Draws the outline of the block from the anchor corner to the cursor target with the current
// gaps, ORed or XORed by the plot mode, straight into video memory.
void DrawBlockOutline(Editor& editor);

// Draws the rubber band of the block from the anchor corner to the cursor target; drawing it
// twice in XOR must leave the screen as it was.
using BandDrawer = void (*)(Editor& editor);

// Lets the user mark a block: the cursor moves by the common keys, the first Enter fixes the
// anchor corner at the cursor target, then the rubber band (`draw_band`, a dotted outline
// unless told otherwise) and the size readout follow the cursor, Tab moves the cursor to the
// block's next corner, and the second Enter confirms (the block runs from the anchor to the
// cursor target, in any order; the drawing is marked as changed). Esc in either phase
// abandons. The caller has cleared the status line and printed its prompt; the plot mode is
// XOR. On return the band is gone and the cursor is drawn.
BlockResult SelectBlock(Editor& editor, BandDrawer draw_band = DrawBlockOutline);

// Tab: moves the cursor to the next corner of the block by exchanging one coordinate with the
// anchor, so that repeated presses walk it round bottom-right, top-right, top-left,
// bottom-left, with the anchor always at the opposite corner. The mouse, when it is on, is
// moved to the new corner.
void SwapBlockCorner(Editor& editor);

// Prints the block's size in millimetres of print at status column 61, "[wwww,hhhh]", and "mm"
// at column 72. In panel mode a pixel of the reduced view stands for 4 panel pixels. Nothing
// is printed during silent macro playback.
void ShowBlockSize(Editor& editor);

// Clears every pixel of the block, corners included, on the screen, without clipping.
void ClearScreenBlock(Editor& editor);

}  // namespace editor::tools
