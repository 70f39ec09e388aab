#pragma once

#include <memory>
#include <string_view>

#include "platform/display_backend.h"
#include "platform/presenter_geometry.h"

namespace platform::sdl {

// Opens the window back end: a resizable window titled `title` showing the adapter's screen
// scaled as `scale` says, keys from the keyboard, the bell from the sound card. Returns nullptr,
// after a message on stderr, when no display can be opened (no display server named, or none
// answering).
std::unique_ptr<DisplayBackend> CreateSdlDisplay(std::string_view title, ScaleMode scale);

}  // namespace platform::sdl
