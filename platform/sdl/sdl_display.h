#pragma once

#include <memory>
#include <string_view>

#include "platform/display_backend.h"

namespace platform::sdl {

// Opens the window back end: a resizable window titled `title` showing the adapter's screen with
// the CGA's pixel aspect, keys from the keyboard, the bell from the sound card. Returns nullptr,
// after a message on stderr, when no display can be opened.
std::unique_ptr<DisplayBackend> CreateSdlDisplay(std::string_view title);

}  // namespace platform::sdl
