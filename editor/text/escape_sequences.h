#pragma once

#include <cstdint>

namespace editor::text {

// How many parameter bytes follow the printer command `command` after an ESC (1Bh) in a text
// file: 0, 1 or 2 for the commands the import knows, 0 for any other, which is skipped alone.
int EscapeParameterBytes(std::uint8_t command);

}  // namespace editor::text
