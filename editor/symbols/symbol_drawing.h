#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "editor/symbols/symbol_fit.h"

namespace editor {
struct Editor;
}

// Stored symbols drawn with the line rasteriser in the current line style, ORed onto the
// current plot target (the screen, or the panel through PanelPlot).
namespace editor::symbols {

// Draws one record: each segment a polyline through its points as `transform` places them, the
// pen lifted at every separator. The plot mode is XOR afterwards; the anchor corner and the
// cursor target, which the rasteriser draws between, are put back.
void DrawSymbolRecord(Editor& editor, std::span<const std::uint8_t> record,
                      const SymbolTransform& transform);

// Draws the first symbol named `name` (upper case) fitted into `box` by its own bounding box.
// Returns 0 when drawn, 1 when the library holds no such symbol (nothing is drawn).
int DrawSymbolByName(Editor& editor, std::string_view name, FitMode mode, FitBox box);

// Draws the symbols `pattern` chooses ("*", "AB*", "*AB" or a name) into the box spanned by
// the anchor corner and the cursor target: an exact name by DrawSymbolByName, the others as one
// group fitted by their common bounding box. Nothing happens with an empty library or when
// nothing matches. Afterwards the cursor is drawn (by its caller) at the cursor target.
void DrawSymbols(Editor& editor, std::string_view pattern, FitMode mode);

}  // namespace editor::symbols
