/*
 * Moves a drawing between the editor and a host-memory snapshot and compares snapshots. Capture
 * copies the small parts from editor state and lets ReadLiveImage merge the screen rows over the
 * panel. Restore goes the other way: settings first, then panel memory, then the screen rebuilt
 * from it.
 */
#include "editor/history/drawing_snapshot.h"

#include <algorithm>

#include "editor/editor.h"
#include "editor/files/panel_header_exchange.h"
#include "editor/history/live_drawing.h"
#include "editor/navigation/indicators.h"
#include "editor/navigation/reduced_view.h"
#include "editor/surface/cursor.h"
#include "editor/surface/drawing_digest.h"
#include "editor/surface/panel_format.h"
#include "editor/surface/panel_memory.h"
#include "editor/surface/screen_window.h"
#include "formats/panel_file.h"

namespace editor::history {

DrawingParts CaptureParts(const Editor& editor) {
  DrawingParts parts;
  parts.window = editor.surface.window;
  parts.format = editor.surface.format.format;
  parts.header = editor.files.panel_header;
  parts.panel_name = editor.files.panel_name;
  return parts;
}

DrawingSnapshot CaptureDrawing(Editor& editor) {
  DrawingSnapshot drawing;
  // Assigns the base part only, so the image keeps its full size for Panel() to span.
  static_cast<DrawingParts&>(drawing) = CaptureParts(editor);
  ReadLiveImage(editor, drawing.Panel());
  return drawing;
}

void RestoreDrawing(Editor& editor, const DrawingSnapshot& drawing) {
  // Takes the cursor off before the window and screen beneath it change; the second call puts it
  // back.
  surface::DrawCursor(editor);
  surface::SetPanelFormat(editor, drawing.format);
  editor.surface.window = drawing.window;
  editor.files.panel_header = drawing.header;
  files::HeaderToFormatting(editor);  // the FORMATAR values and the printer follow the header
  editor.files.panel_name = drawing.panel_name;
  const formats::PanelBlocks panel = surface::PanelOf(editor);
  for (int k = 0; k < formats::PanelBlockCount; ++k) {
    // Block k starts at k * PanelBlockBytes in the image, but is reached through its own span in
    // the editor.
    std::copy_n(drawing.image.begin() + k * formats::PanelBlockBytes, formats::PanelBlockBytes,
                panel.BlockAt(k).begin());
  }
  // The snapshot holds no mode, so the editor's present one decides; both branches need the panel
  // filled first.
  if (editor.surface.cursor.panel_mode) {
    navigation::DrawReducedView(editor);
  } else {
    surface::LoadScreen(editor);
  }
  surface::DrawCursor(editor);
  navigation::ShowMixingIndicator(editor);
  navigation::DrawPositionMap(editor);
}

bool SamePictureParts(const DrawingParts& a, const DrawingParts& b) {
  return a.format == b.format &&
         formats::HeaderAsStored(a.header, a.format) == formats::HeaderAsStored(b.header, b.format);
}

bool SamePicture(const DrawingSnapshot& a, const DrawingSnapshot& b) {
  // The small parts go first, so a mismatch there skips comparing the whole image.
  return SamePictureParts(a, b) && a.image == b.image;
}

}  // namespace editor::history
