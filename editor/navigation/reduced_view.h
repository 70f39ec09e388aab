#pragma once

namespace editor {
struct Editor;
}

// The reduced view: the whole panel at a quarter of its size on one screen, for a look (Alt+F9)
// and for the PAINEL tools, which choose their blocks on it.
namespace editor::navigation {

// Draws the reduced view of the whole panel on the screen's drawing rows, between its dotted
// bands. The cursor target and the block's anchor are left as they were.
void DrawReducedView(Editor& editor);

// Alt+F9: stores the screen, shows the reduced view until a key is read ("Reducao" in the
// secondary area; F1 first marks the window's place inverted and waits for one more key), then
// loads the screen again. The key that ends the view is not passed on. Does nothing in panel
// mode.
void ShowReducedView(Editor& editor);

// Blanks the reduced view's area on the screen, from the clip window's left edge, as wide as
// the view (the PAINEL menu has set the clip window to the view's frame).
void ClearReducedView(Editor& editor);

}  // namespace editor::navigation
