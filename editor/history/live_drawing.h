#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "editor/history/drawing_snapshot.h"

namespace editor {
struct Editor;
}

// The drawing the editor shows (the panel with the screen over it at the window), compared with
// a snapshot's image piece by piece where it lies, in panel memory and video memory, so that a
// wait with nothing changed copies nothing and a figure costs about the rows it changed.
namespace editor::history {

// What differs between the editor's drawing and `image`. The cursor is taken off the screen
// while the screen is read and put back, so the editor's screen is as it was.
PieceChanges ReadLiveChanges(Editor& editor, std::span<const std::uint8_t, DrawingImageBytes> image);

// The whole drawing the editor shows, into `image` (the cursor off as above).
void ReadLiveImage(Editor& editor, std::span<std::uint8_t, DrawingImageBytes> image);

}  // namespace editor::history
