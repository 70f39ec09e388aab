#pragma once

namespace platform::sdl {

// Once SDL's X11 video driver runs: lets pass the one X error that is no fault of the program
// (below) and hands every other to the handler SDL installed, as before.
void TolerateEventsToGoneWindows();

}  // namespace platform::sdl
