#pragma once

#include <cstdint>

namespace editor {
struct Editor;
}

namespace editor::symbols {

enum class BoxResult : std::uint8_t { Ready = 0, Abandoned = 1 };

// The box marking of tracing and of the PAINEL rectangle, a variant of SelectBlock. Before the
// first Enter the last box's size is offered at the cursor as a dotted outline: F3 takes it as
// the box, F4 erases what lies in it; F2 asks for a new symbol (tracing) or changes the frame
// thickness (rectangle), F5 and F6 choose the line style and the fit mode (tracing). Then the
// second corner is marked as in SelectBlock. Ready: the anchor corner and the cursor target
// span the box, whose size is remembered. Abandoned: Esc, or Esc in the new name's field.
BoxResult SymbolBoxLoop(Editor& editor);

}  // namespace editor::symbols
