#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "editor/ui/list_window_state.h"

namespace editor {
struct Editor;
}

namespace editor::text {

struct PreviewPixel {
  int x;
  int y;
};

// The inked pixels of a font file's samples, drawn side by side into the list window's preview
// box from its first 512 bytes: from x = 154, each sample's columns left to right with their
// bits from the bottom up, the sample's bottom on row 38 - (32 - height) / 2, 4 pixels apart.
// Nothing for fewer than 10 bytes; bits that lie outside the bytes or the box are left out.
std::vector<PreviewPixel> FontPreviewPixels(std::span<const std::uint8_t> head);

// Draws the samples of the font file `name`, from the home directory, into the list window's
// preview box; a name that is blank or cannot be read draws nothing.
void DrawFontPreview(Editor& editor, const ui::ListName& name);

}  // namespace editor::text
