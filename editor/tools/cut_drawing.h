#pragma once

namespace editor {
struct Editor;
}

// The cut on the screen: taken from a block, drawn as a preview, mirrored. Shared by the cut
// and paste tools, the move and copy tools and zoom.
namespace editor::tools {

// Fills the cut buffer from the block between the anchor corner and the cursor target (in any
// order). The screen is not changed.
void CaptureCut(Editor& editor);

// XORs the cut onto the screen with its top-left pixel at the anchor corner, cut at the clip
// window's right and bottom edges, so drawing it twice removes it. Outside panel mode the
// window first scrolls, as far as the panel goes, to bring the cut's far corner on the screen
// (KeepCutOnScreen). On the reduced view of a 1200-pixel panel, whose right edge falls in the
// middle of a byte, the high half of the first byte past the edge is drawn too.
void DrawCutAt(Editor& editor);

// Scrolls the window, keeping the anchor corner on its point of the drawing, until the cut's
// far corner lies inside the clip window or the panel ends; the cursor is then drawn at the
// (possibly moved) anchor.
void KeepCutOnScreen(Editor& editor);

// Lays the previewed cut on top of the drawing ("S"): with the preview drawn at the anchor,
// clears the block it covers (cut at the clip window's right and bottom edges) and draws the
// cut again onto the cleared area. The cursor target ends on the anchor.
void LayCutOnTop(Editor& editor);

// F2 and F3 of the paste and move tools: mirror the cut left to right or top to bottom.
// Neither acts in panel mode.
void ReflectWidth(Editor& editor);
void ReflectHeight(Editor& editor);

}  // namespace editor::tools
