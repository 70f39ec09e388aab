#pragma once

#include <cstdint>

#include "editor/text/glyph_columns.h"

namespace editor {
struct Editor;
}

// The glyph renderers: the current alphabet, scaled by MX and MY, onto the panel or the screen.
namespace editor::text {

// Draws the glyph of `code` into the panel with `PanelPlot` in OR mode (so the reduced view
// shows it too): W * MX columns from `x` rightward, H * MY rows ending at row `baseline`. The
// caller advances by the cell width. The plot mode is left as it was.
void DrawGlyphOnPanel(Editor& editor, std::uint8_t code, int x, int baseline);

// Draws the inked columns `extent.first` .. `extent.end - 1` of the glyph of `code` on the
// screen, ORed through the clipped screen plot, the first of them at the cursor target's x and
// the bottom row on the target's y less `raise` rows. Columns whose 4 bytes are all zero are
// skipped. The plot mode is left as it was.
void DrawGlyphOnScreen(Editor& editor, std::uint8_t code, GlyphExtent extent, int raise = 0);

// The same with the glyph's own extent (`MeasureGlyph`).
void DrawGlyphOnScreen(Editor& editor, std::uint8_t code);

// `MeasureGlyph` on the loaded font and the current alphabet.
GlyphExtent MeasureGlyph(Editor& editor, std::uint8_t code);

// A text-file code above 7Eh through the accent table: an accented vowel or a cedilla drawn
// with `DrawGlyphOnPanel` at `x`, which then advances by one cell width; a lone accent drawn
// without advancing, so the next character lands on it. A code not in the table draws nothing.
void DrawComposedCharacter(Editor& editor, std::uint8_t code, int& x, int baseline);

}  // namespace editor::text
