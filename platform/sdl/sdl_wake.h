#pragma once

#include <cstdint>

// Waking the window's event wait from another thread: a signal that arrives while the program
// sleeps in SDL_WaitEvent is answered at once.
namespace platform::sdl {

// The event type the wake posts; 0 until the waker is installed.
std::uint32_t WakeEventType();
// Registers the wake event and hands the signal watch a waker that posts it.
void InstallTerminationWaker();
// Takes the waker back before SDL's video goes.
void RemoveTerminationWaker();

}  // namespace platform::sdl
