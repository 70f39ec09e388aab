#pragma once

#include "editor/surface/surface_state.h"

namespace editor {
struct Editor;
}

// The text editor's cursor: the text bar at its target, moved on the text grid of the window.
namespace editor::text {

constexpr int ColumnPixels = 80;
constexpr int RowPixels = 24;
constexpr int WindowStep = 4;  // window columns or rows of one text-grid move

surface::CursorState& CursorOf(Editor& editor);

// Selects the current alphabet from the loaded font and gives the text bar its height.
void SelectCurrentAlphabet(Editor& editor);

// The cursor is drawn at its target while the editor runs: HideCursor takes it off (a second
// DrawCursor), ShowCursorAt makes (x, y) the target and draws it there.
void HideCursor(Editor& editor);
void ShowCursorAt(Editor& editor, int x, int y);

// True when the cursor step is 1 x 1.
bool FineStep(const Editor& editor);

// Moves the window to `column`, `row` with the screen stored before and loaded after.
void MoveWindow(Editor& editor, int column, int row);

// Puts the cursor at (x, y); past the clip window the window moves by 4 columns or rows when it
// can, otherwise the cursor is held at the edge.
void MoveCursorTo(Editor& editor, int x, int y);

// Where Right would take the cursor by characters, without moving it: at the window's last
// column not past x 638.
int RightTarget(Editor& editor);

// Right: one pixel with the step 1 x 1, else to the next character.
void MoveRight(Editor& editor);

// Left: one pixel with the step 1 x 1, else to the character on the left, the window first
// moving left when the scan would pass the screen's edge.
void MoveLeft(Editor& editor);

}  // namespace editor::text
