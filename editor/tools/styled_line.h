#pragma once

namespace editor {
struct Editor;
}

namespace editor::tools {

// Draws the line from the anchor corner to the cursor target in the current style, with the
// plot mode and onto the plot target (the clipped screen plot, or PanelPlot). A line whose two
// points coincide draws nothing.
void DrawStyledLine(Editor& editor);

// For a tool that draws in the remembered general style but has no arrowheads (the trail,
// symbol tracing): an arrow style remembered there becomes Media.
void DropArrowStyle(Editor& editor);

}  // namespace editor::tools
