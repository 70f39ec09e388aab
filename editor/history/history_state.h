#pragma once

#include "editor/history/drawing_history.h"

namespace editor::history {

// The undo history, in host memory beside the machine: outside DOS memory, kept across
// restarts as the panel is.
struct HistoryState {
  DrawingHistory drawing;
};

}  // namespace editor::history
