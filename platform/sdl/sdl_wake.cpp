#include "platform/sdl/sdl_wake.h"

#include <SDL.h>

#include <atomic>

#include "platform/termination_signals.h"

namespace platform::sdl {
namespace {

std::atomic<std::uint32_t> wake_event_type{0};

// SDL_PushEvent is safe from any thread; the signal watch calls this from its own.
void PostWakeEvent() {
  SDL_Event event = {};
  event.type = wake_event_type.load();
  SDL_PushEvent(&event);
}

}  // namespace

std::uint32_t WakeEventType() { return wake_event_type.load(); }

void InstallTerminationWaker() {
  if (wake_event_type.load() == 0) {
    const Uint32 type = SDL_RegisterEvents(1);
    if (type == static_cast<Uint32>(-1)) return;
    wake_event_type.store(type);
  }
  SetDisplayWaker(PostWakeEvent);
}

void RemoveTerminationWaker() { SetDisplayWaker(nullptr); }

}  // namespace platform::sdl
