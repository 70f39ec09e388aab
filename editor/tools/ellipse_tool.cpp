/*
 * Draws ellipses in a loop, one for each marked block, switching the shared plot mode between the
 * rubber band and the final figure.
 */
#include "editor/tools/ellipse_tool.h"

#include <string_view>

#include "editor/editor.h"
#include "editor/surface/cursor.h"
#include "editor/tools/block_selection.h"
#include "editor/tools/ellipse.h"
#include "editor/ui/status_line.h"

namespace editor::tools {
namespace {

constexpr std::string_view Prompt = "CIRCULO:  Defina bloco ";

}  // namespace

void CircleTool(Editor& editor) {
  surface::DrawingState& drawing = editor.surface.drawing;
  for (;;) {
    ui::ClearStatusLine(editor);
    ui::Print(editor, Prompt);
    // XOR lets a second draw of the band remove it.
    drawing.plot_mode = surface::PlotMode::Xor;
    if (SelectBlock(editor, DrawEllipseInBlock) == BlockResult::Abandoned) return;
    surface::DrawCursor(editor);
    drawing.plot_mode =
        editor.surface.cursor.mixing == 'M' ? surface::PlotMode::Xor : surface::PlotMode::Or;
    DrawEllipseInBlock(editor);
    // Back to XOR before the cursor is drawn and the next block is marked.
    drawing.plot_mode = surface::PlotMode::Xor;
    surface::DrawCursor(editor);
  }
}

}  // namespace editor::tools
