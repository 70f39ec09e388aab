/*
 * Keeps the digest of the drawing that counts as unmodified, for the present drawing to be
 * compared against.
 */
#include "editor/files/unmodified_drawing.h"

#include "editor/editor.h"
#include "editor/surface/drawing_digest.h"
#include "editor/surface/panel_memory.h"
#include "formats/panel_layout.h"

namespace editor::files {

void MarkDrawingUnmodified(Editor& editor) {
  editor.files.unmodified_digest = surface::DrawingDigest(
      surface::PanelOf(editor), editor.surface.format.format, editor.files.panel_header);
  editor.files.drawing_modified = false;
  // Grows at each mark, even when the digest comes out the same.
  ++editor.files.unmodified_marks;
}

std::uint64_t UnmodifiedDigest(const Editor& editor) {
  if (editor.files.unmodified_digest) return *editor.files.unmodified_digest;
  // The blank panel's piece sum is computed once, on first need; the format is hashed on each call
  // because it can change in between.
  static const std::uint64_t blank_pieces = surface::PieceHashSum(formats::PanelMemory().Blocks());
  return blank_pieces + surface::PartsHash(editor.surface.format.format, formats::BlankPanelHeader());
}

}  // namespace editor::files
