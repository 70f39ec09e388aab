/*
 * Carries a cut between the screen and the editor's one cut buffer, placed by the block anchor.
 * The preview is a plain XOR, so callers draw it again at the same anchor to remove it before they
 * move or mirror the cut. Laying on top ends in that same XOR path.
 */
#include "editor/tools/cut_drawing.h"

#include <algorithm>

#include "editor/editor.h"
#include "editor/navigation/scroll_to_cursor.h"
#include "editor/surface/cursor.h"
#include "editor/surface/pixels.h"
#include "editor/surface/screen_window.h"
#include "editor/tools/block_selection.h"

namespace editor::tools {
namespace {

CutBytes CutOf(Editor& editor) { return editor.cut.buffer; }

}  // namespace

void CaptureCut(Editor& editor) {
  const surface::ScreenPoint anchor = editor.surface.block.anchor;
  const surface::ScreenPoint cursor = editor.surface.cursor.target;
  // CaptureCutFrom needs normalised corners: anchor (200, 50) with target (120, 90) gives columns
  // 120..200 and rows 50..90.
  const CutBlock block{std::min(anchor.x, cursor.x), std::max(anchor.x, cursor.x),
                       std::min(anchor.y, cursor.y), std::max(anchor.y, cursor.y)};
  CaptureCutFrom(surface::VideoOf(editor), block, CutOf(editor));
}

void KeepCutOnScreen(Editor& editor) {
  surface::CursorState& cursor = editor.surface.cursor;
  const surface::ScreenPoint anchor = editor.surface.block.anchor;
  const formats::CutHeader header = CutHeaderOf(CutOf(editor));
  surface::DrawCursor(editor);
  // rows is a count and needs the minus one, width_less_one does not: a 100 x 20 cut at (600, 100)
  // reaches (699, 119).
  cursor.target = {static_cast<std::int16_t>(anchor.x + header.width_less_one),
                   static_cast<std::int16_t>(anchor.y + header.rows - 1)};
  cursor.block_in_progress = true;
  navigation::ScrollToCursor(editor);
  cursor.block_in_progress = false;
  // The anchor is read again, not taken from the copy above, because the scroll may have moved it.
  cursor.target = editor.surface.block.anchor;
  cursor.drawn = cursor.target;
  surface::DrawCursor(editor);
}

void DrawCutAt(Editor& editor) {
  const bool panel_mode = editor.surface.cursor.panel_mode;
  if (!panel_mode) KeepCutOnScreen(editor);
  const CutBytes cut = CutOf(editor);
  if (CutHeaderOf(cut).Empty()) return;
  const surface::ScreenPoint anchor = editor.surface.block.anchor;
  // With the cut's bit offset equal to the anchor's place in its byte, whole bytes can be XORed; x
  // 83 needs offset 3.
  AlignCut(cut, static_cast<std::uint8_t>(anchor.x & 7));
  const formats::CutHeader header = CutHeaderOf(cut);
  const surface::ClipWindow& clip = editor.surface.drawing.clip;

  const int anchor_column = anchor.x / 8;
  // With x_max 639, an anchor at x 600 lies in byte column 75, so at most 80 - 75 = 5 bytes of
  // each row are drawn.
  const int columns = std::min<int>(header.bytes_per_row, (clip.x_max + 1) / 8 - anchor_column);
  const int rows = std::min<int>(header.rows, clip.y_max - anchor.y + 1);
  const bool wide_edge = panel_mode && columns < header.bytes_per_row &&
                         editor.surface.format.format == formats::PanelFormat::Laser;
  if (anchor.x < 0 || anchor.y < 0 || columns <= 0) return;

  const std::span<std::uint8_t, surface::ScreenBytes> video = surface::VideoOf(editor);
  const std::uint8_t* row = cut.data() + formats::CutHeaderBytes;
  for (int r = 0; r < rows; ++r, row += header.bytes_per_row) {
    std::uint8_t* screen = video.data() + surface::PixelAddress(anchor.x, anchor.y + r);
    for (int c = 0; c < columns; ++c) screen[c] ^= row[c];
    if (wide_edge) screen[columns] ^= static_cast<std::uint8_t>(row[columns] & 0xF0);
  }
}

void LayCutOnTop(Editor& editor) {
  surface::CursorState& cursor = editor.surface.cursor;
  const surface::ClipWindow& clip = editor.surface.drawing.clip;
  const surface::ScreenPoint anchor = editor.surface.block.anchor;
  const formats::CutHeader header = CutHeaderOf(CutOf(editor));
  surface::DrawCursor(editor);
  cursor.target = {
      std::min<std::int16_t>(static_cast<std::int16_t>(anchor.x + header.width_less_one),
                             clip.x_max),
      std::min<std::int16_t>(static_cast<std::int16_t>(anchor.y + header.rows - 1), clip.y_max)};
  // The clear removes the preview together with the drawing under it, so the XOR that follows
  // meets empty pixels and leaves the cut itself.
  ClearScreenBlock(editor);
  cursor.target = anchor;
  cursor.drawn = anchor;
  surface::DrawCursor(editor);
  DrawCutAt(editor);
}

void ReflectWidth(Editor& editor) {
  if (!editor.surface.cursor.panel_mode) ReflectCutWidth(CutOf(editor));
}

void ReflectHeight(Editor& editor) {
  if (!editor.surface.cursor.panel_mode) ReflectCutHeight(CutOf(editor));
}

}  // namespace editor::tools
