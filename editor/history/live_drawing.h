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

// What the editor showed when its drawing was last found equal to the history's: the screen's
// drawing rows as they stood (without the cursor), the window, the mode and the count of panel
// accesses. While all of them stay, the drawing is still the history's, found in one
// comparison of the screen, wherever the cursor went meanwhile.
struct LiveWatch {
  bool valid = false;
  std::uint64_t panel_accesses = 0;
  surface::WindowPosition window;
  bool panel_mode = false;
  std::vector<std::uint8_t> screen_rows;
};

// True when nothing the drawing is made of can have changed since `watch` was taken.
bool LiveUnchanged(Editor& editor, const LiveWatch& watch);

// Takes `watch` of the editor as it stands, its drawing being the history's.
void WatchLive(Editor& editor, LiveWatch& watch);

}  // namespace editor::history
