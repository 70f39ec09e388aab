#pragma once

#include <cstdint>
#include <span>

#include "editor/surface/surface_state.h"
#include "formats/panel_layout.h"

namespace editor {
struct Editor;
}

// The screen window onto the panel: the 192 drawing rows of video memory and the panel rows
// under them, moved whole 80-byte rows at a time.
namespace editor::surface {

enum class TransferDirection : std::uint8_t { Store, Load };

// Copies between the 192 drawing rows of `video` (video memory in the adapter's layout) and the
// panel at `window`: Store copies screen to panel, Load panel to screen. A window row that is
// not a multiple of 8 spans two consecutive panel blocks.
void TransferScreen(std::span<std::uint8_t, ScreenBytes> video, const formats::PanelBlocks& panel,
                    WindowPosition window, TransferDirection direction);

// Stores the screen into the panel at the current window position.
void StoreScreen(Editor& editor);
// Loads the screen from the panel at the current window position.
void LoadScreen(Editor& editor);

// Video memory at B800:0000, both banks.
std::span<std::uint8_t, ScreenBytes> VideoOf(Editor& editor);

}  // namespace editor::surface
