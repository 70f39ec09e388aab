#pragma once

#include "editor/tools/cut_buffer.h"

namespace editor::tools {

// The editor's one cut, kept until the next cut, a cut file read or a state reset.
struct CutState {
  CutBuffer buffer{};
};

// Empties the cut: the state reset's part for the cut (start-up, restart, start of a macro).
inline void ResetCutState(CutState& cut) { EmptyCut(cut.buffer); }

}  // namespace editor::tools
