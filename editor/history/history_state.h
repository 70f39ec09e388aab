#pragma once

#include <cstdint>

#include "editor/history/drawing_history.h"
#include "editor/history/live_drawing.h"

namespace editor::history {

// The undo history, in host memory beside the machine: outside DOS memory, kept across
// restarts as the panel is.
struct HistoryState {
  DrawingHistory drawing;
  // files::FilesState::unmodified_marks as the last step saw it.
  std::uint32_t unmodified_marks_seen = 0;
  // The editor as it stood when its drawing was last found to be the history's current one.
  LiveWatch live;
};

}  // namespace editor::history
