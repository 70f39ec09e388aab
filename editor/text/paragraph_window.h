#pragma once

#include "editor/text/text_state.h"

namespace editor {
struct Editor;
}

namespace editor::text {

// The limit a paragraph marker at window x `marker` stands for: panel x p = (marker - 24) * 8
// is column 0 with screen x p up to 639, otherwise column ((p - 639) div 320 + 1) * 4 with
// screen x (p - 639) mod 320 + 320.
struct ParagraphLimit {
  std::uint8_t window_column = 0;
  std::int16_t pixel_column = 0;
};
ParagraphLimit LimitOfMarker(int marker);

// F4 of the text editor: the PARAGRAFO window over a miniature of the whole panel (one screen
// column per panel byte column) with the current limits marked; F2 picks a new start and end
// with a marker that starts, for each, at the text cursor's place in the miniature and is moved
// by the arrows (Enter fixes each, Esc abandons the pick), Esc or Enter puts the screen, the
// cursor and its shape back and returns.
void ParagraphWindow(Editor& editor);

}  // namespace editor::text
