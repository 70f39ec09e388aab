#include "editor/tools/cut_tool.h"

#include "editor/shell/status_line.h"
#include "editor/surface/cursor.h"
#include "editor/tools/block_selection.h"
#include "editor/tools/cut_drawing.h"

namespace editor::tools {

CutResult CutTool(Editor& editor) {
  shell::ClearStatusLine(editor);
  shell::Print(editor, "CORTAR:  Defina bloco.");
  if (SelectBlock(editor) == BlockResult::Abandoned) return CutResult::Abandoned;
  surface::DrawCursor(editor);
  CaptureCut(editor);
  surface::DrawCursor(editor);
  return CutResult::Taken;
}

}  // namespace editor::tools
