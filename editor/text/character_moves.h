#pragma once

#include <functional>

// Where the text editor's Left and Right arrows take the cursor when they move by characters:
// pure scans over the ink of the line's columns.
namespace editor::text {

// Whether screen column x holds ink in any row of the current line; false off the screen.
using ColumnInk = std::function<bool(int x)>;

// Right: scans D + 5 columns from the cursor's and stops at the first inked column that follows
// a blank one (the next character's first column); otherwise the last inked column + 2 + gap,
// or x + D + 1 when there is no ink. D = cell width + proportional gap.
int RightMoveTarget(const ColumnInk& ink, int x, int cell_width, int gap);

// Left: scans D + 5 columns leftward from the one left of the cursor and stops at the first
// blank column met after ink, moving to the column right of it (the first column of the
// character on the left). Without such a stop: D + 2 left when the column next to the cursor
// was already ink, D + 1 + gap left when there was no ink, else the blank column found next to
// the ink plus the gap (2 + gap further left when that is not left of the cursor). Never below 0.
int LeftMoveTarget(const ColumnInk& ink, int x, int cell_width, int gap);

}  // namespace editor::text
