#pragma once

namespace editor::ui {

// The restart of the main loop. Thrown by the Ctrl-C handler (DOS noticed a Ctrl-C during a
// console call or a BIOS key read), by the key reader when a silent macro ends, and by the
// window's close button; caught only by the main loop, which abandons whatever activity was
// running and comes back through the state reset. Every nested activity unwinds with it, so
// code between a key read and the main loop holds its resources in RAII objects.
struct Restart {
  // Set by the window's close button: after the restart the main loop puts the drawing back as
  // the undo history last saw it and runs the exit sequence (its question first), so closing
  // the window never loses work.
  bool leave_requested = false;
};

}  // namespace editor::ui
