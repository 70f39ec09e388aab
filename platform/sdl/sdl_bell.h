#pragma once

#include <SDL_audio.h>

namespace platform::sdl {

// The speaker: a short square-wave beep through SDL audio. The audio device is opened at the
// first beep; where none can be opened the bell stays silent.
class SdlBell {
 public:
  SdlBell() = default;
  ~SdlBell();
  SdlBell(const SdlBell&) = delete;
  SdlBell& operator=(const SdlBell&) = delete;

  // Queues one beep of about 100 ms of 800 Hz; adds nothing while a whole beep is still queued,
  // so bells rung in a burst do not pile up.
  void Ring();

 private:
  enum class State { Closed, Open, Unavailable };
  bool Open();

  State state_ = State::Closed;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace platform::sdl
