#pragma once

#include <cstdint>
#include <functional>

namespace editor {
struct Editor;
}

namespace editor::symbols {

// A box in panel coordinates, (x1, y1) <= (x2, y2).
struct PanelBox {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
};

// The box between the anchor corner and the cursor target on the reduced view, normalised and
// in panel pixels: (x - the view's left edge) * 4, y * 4.
PanelBox PanelBoxOfBlock(const Editor& editor);

// Calls `plot` for every pixel of the frame around `box` of thickness 0 (1 pixel), 1 (2) or 2
// (3 rows on the horizontal sides, 4 columns on the vertical ones), the sides growing inwards
// and downwards from the box's edges.
void ForEachFramePixel(PanelBox box, std::uint8_t thickness,
                       const std::function<void(int x, int y)>& plot);

// F2 of the rectangle's box loop: the next thickness, shown at status column 39.
void NextFrameThickness(Editor& editor);

// PAINEL "Retangulo": frames of the chosen thickness drawn into the panel around boxes marked
// on the reduced view, until Esc.
void PanelRectangleCommand(Editor& editor);

}  // namespace editor::symbols
