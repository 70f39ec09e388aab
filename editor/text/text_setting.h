#pragma once

#include <cstdint>
#include <span>

#include "editor/text/import_state.h"

namespace editor {
struct Editor;
}

namespace editor::text {

// A safety block in panel pixels, inclusive.
struct PanelBlock {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

// Where the next character of the import goes: its panel x and baseline row.
struct Pen {
  int x = 0;
  int baseline = 0;
};

// The first baseline of a block: its top plus (H + 2) * MY rows.
Pen FirstPen(const Editor& editor, const PanelBlock& block);

enum class SetOutcome : std::uint8_t { TextEnded, BlockFull };

// Sets `text` from the import's read position into the panel inside `block`, at the fixed pitch
// of the cell width: printable codes by `DrawGlyphOnPanel` (dropped past the block's right
// edge), codes above 7Eh through the accent table, CR, LF and BS moving the pen (BS never past
// the block's left edge), printer escape sequences skipped, other control codes ignored, Ctrl-Z
// ending the text. "&P" (or "&p"), a line feed past the block's bottom and a character in a
// block lower than its first line report BlockFull with the read position on the byte to set
// next; at the end of the text the read position goes back to 0. Nothing is set outside the
// block.
SetOutcome SetTextIntoBlock(Editor& editor, ImportState& import, std::span<const std::uint8_t> text,
                            const PanelBlock& block, Pen& pen);

}  // namespace editor::text
