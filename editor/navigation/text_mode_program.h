#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/program_start.h"

namespace editor {
struct Editor;
}

namespace editor::navigation {

// Runs a child program on the text screen and waits for it: the panel's screen is kept, the
// text mode set and `message` (when not empty) printed before the child starts; afterwards the
// graphics mode comes back with the screen, both indicators and the cursor as they were.
void RunInTextMode(Editor& editor, std::string_view program,
                   std::span<const std::uint8_t> command_tail, platform::ProgramKind kind,
                   std::string_view message = {});

}  // namespace editor::navigation
