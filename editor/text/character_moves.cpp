/*
 * Finds the cursor's next column by probing ink one column at a time, keeping nothing between
 * calls. Both scans look for an edge between ink and blank, and work from the ink seen or the cell
 * width when none turns up.
 */
#include "editor/text/character_moves.h"

#include <algorithm>

namespace editor::text {
namespace {

constexpr int ScanMargin = 5;

}  // namespace

int RightMoveTarget(const ColumnInk& ink, int x, int cell_width, int gap) {
  const int distance = cell_width + gap;
  int last_inked = -1;
  for (int i = 0; i < distance + ScanMargin; ++i) {
    const int column = x + i;
    if (!ink(column)) continue;
    // Without i > 0 a cursor on a character's first column would get its own column back.
    if (i > 0 && !ink(column - 1)) return column;
    last_inked = column;
  }
  return last_inked >= 0 ? last_inked + 2 + gap : x + distance + 1;
}

int LeftMoveTarget(const ColumnInk& ink, int x, int cell_width, int gap) {
  const int distance = cell_width + gap;
  bool seen_ink = false;
  int blank_next_to_ink = -1;
  for (int i = 1; i <= distance + ScanMargin; ++i) {
    const int column = x - i;
    if (ink(column)) {
      if (!seen_ink) blank_next_to_ink = column + 1;
      seen_ink = true;
    } else if (seen_ink) {
      return std::max(column + 1, 0);
    }
  }
  int target = 0;
  if (ink(x - 1)) {
    target = x - distance - 2;
  } else if (!seen_ink) {
    target = x - distance - 1 - gap;
  } else {
    target = blank_next_to_ink + gap;
    // With x = 100, gap = 4 and unbroken ink from 97 leftward, 98 + 4 = 102 is not left of the
    // cursor, so the target becomes 96.
    if (target >= x) target -= 2 + gap;
  }
  return std::max(target, 0);
}

}  // namespace editor::text
