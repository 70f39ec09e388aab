#pragma once

#include "platform/key_words.h"

namespace editor {
struct Editor;
}

namespace editor::navigation {

// The common key handler, to which the main loop and every tool pass the keys they do not
// handle themselves: the arrow keys and Home, End, PgUp, PgDn move the cursor target by the
// step (scrolling the window at the screen's edges), F10 switches the step between 20 x 10 and
// 1 x 1, Alt+F10 asks for it, "+" switches the cursor between cross and single pixel, F8 the
// mixing indicator between "M" and "S" (not in panel mode), F9 pages. Other keys are ignored.
void CommonKeys(Editor& editor, platform::KeyWord key);

// The move steps after the cursor target has changed: removes the cursor from its drawn
// position, scrolls to the target, and draws the cursor there with the mixing indicator.
void FollowCursorTarget(Editor& editor);

}  // namespace editor::navigation
