#pragma once

#include <cstdint>
#include <span>

namespace editor {
struct Editor;
}

// The start-up picture: a 640 x 200 mode-6 screen kept scrambled in the program's data and
// revealed from the centre of the screen.
namespace editor::program {

constexpr std::size_t StartupImageBytes = 16000;

// Undoes the scrambling in place: before each byte the key grows by `step` (8 bits, wrapping),
// then the byte is XORed with it. Scrambling is the same operation.
void UnscrambleStartupImage(std::span<std::uint8_t> image, std::uint8_t key_start,
                            std::uint8_t key_step);

// Puts the picture in the scratch area, unscrambled and with the status line's rows cleared,
// switches to video mode 6 and reveals it as a rectangle growing from the centre, whole byte
// columns at a time, then holds it for the closing pause.
void ShowStartupScreen(Editor& editor);

}  // namespace editor::program
