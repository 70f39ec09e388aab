/*
 * Lets the user mark a block and copies it into the cut buffer.
 */
#include "editor/tools/cut_tool.h"

#include "editor/surface/cursor.h"
#include "editor/tools/block_selection.h"
#include "editor/tools/cut_drawing.h"
#include "editor/ui/status_line.h"

namespace editor::tools {

CutResult CutTool(Editor& editor) {
  ui::ClearStatusLine(editor);
  ui::Print(editor, "CORTAR:  Defina bloco.");
  if (SelectBlock(editor) == BlockResult::Abandoned) return CutResult::Abandoned;
  // Takes the cursor off the screen so that its pixels stay out of the cut.
  surface::DrawCursor(editor);
  CaptureCut(editor);
  surface::DrawCursor(editor);
  return CutResult::Taken;
}

}  // namespace editor::tools
