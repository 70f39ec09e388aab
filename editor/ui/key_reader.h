#pragma once

#include <cstdint>

#include "platform/key_words.h"

namespace editor {
struct Editor;
}

namespace editor::ui {

// How a key is read: Flush empties the type-ahead buffer first and reads through DOS (so keys
// typed before the read are thrown away and a Ctrl-C restarts); Normal takes the next key the
// BIOS holds, in the order typed.
enum class KeyMode : std::uint8_t { Flush, Normal };

// The key reader, the one way the editor reads keys (apart from the waits for any key that
// read the BIOS directly). Flush mode gives (0, character) for a character key and
// (scan code, 0) for an extended key; normal mode gives the BIOS key word. A Ctrl-C read or
// noticed here throws Restart.
platform::KeyWord ReadKey(Editor& editor, KeyMode mode);

}  // namespace editor::ui
