#include "platform/sdl/sdl_bell.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <cstdint>
#include <vector>

namespace platform::sdl {
namespace {

constexpr int SampleRate = 48000;
constexpr int BeepHz = 800;
constexpr int BeepMs = 100;
constexpr std::int16_t Amplitude = 6000;  // about a fifth of full scale

// ALSA reports a missing sound card with eight lines on stderr as SDL tries it; a bell that
// cannot sound is no news to the user.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

SdlBell::~SdlBell() {
  if (state_ == State::Open) {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

bool SdlBell::Open() {
  // SDL loads the same libasound, so the handler reaches the messages of its ALSA driver.
  snd_lib_error_set_handler(IgnoreAlsaError);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec wanted{};
  wanted.freq = SampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  // With no allowed changes SDL converts to whatever the device plays.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlBell::Ring() {
  if (state_ == State::Unavailable) return;
  if (state_ == State::Closed) {
    if (!Open()) {
      state_ = State::Unavailable;
      return;
    }
    state_ = State::Open;
  }
  constexpr int Samples = SampleRate * BeepMs / 1000;
  constexpr int HalfPeriod = SampleRate / BeepHz / 2;
  if (SDL_GetQueuedAudioSize(device_) >= Samples * sizeof(std::int16_t)) return;
  std::vector<std::int16_t> samples(Samples);
  for (int i = 0; i < Samples; ++i) {
    samples[static_cast<std::size_t>(i)] = (i / HalfPeriod) % 2 ? -Amplitude : Amplitude;
  }
  SDL_QueueAudio(device_, samples.data(),
                 static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
}

}  // namespace platform::sdl
