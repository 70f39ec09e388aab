/*
 * Draws one stored symbol into the list window's preview box, borrowing the shared drawing state
 * for a single call and then restoring it whole.
 */
#include "editor/symbols/symbol_preview.h"

#include <string>

#include "editor/editor.h"
#include "editor/symbols/symbol_drawing.h"

namespace editor::symbols {
namespace {

constexpr FitBox PreviewBox{182, 11, 66, 22};

}  // namespace

void DrawSymbolPreview(Editor& editor, const ui::ListName& name) {
  std::string text(name.begin(), name.end());
  // For an all-blank name find_last_not_of gives npos, and npos + 1 is 0, so everything is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  if (text.empty()) return;
  surface::DrawingState& drawing = editor.surface.drawing;
  const surface::DrawingState saved = drawing;
  drawing.clip = surface::ClipWindow{};
  drawing.target = surface::PlotTarget::Screen;
  DrawSymbolByName(editor, text, FitMode::Proportional, PreviewBox);
  drawing = saved;
}

}  // namespace editor::symbols
