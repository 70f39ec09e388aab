#pragma once

namespace editor {
struct Editor;
}

namespace editor::tools {

// Plots panel pixel (x, y), ORed when the plot mode is OR and XORed otherwise, when it lies
// inside the panel's width and rows 0..767; and in every case ORs the pixel of the reduced view
// that stands for it, (x / 4 + the reduced view's left edge, y / 4) with unsigned shifts,
// through the clipped screen plot. Leaves the plot mode at OR: callers reset it afterwards.
void PanelPlot(Editor& editor, int x, int y);

}  // namespace editor::tools
