#pragma once

#include <filesystem>
#include <string>

namespace editor {
struct Editor;
}

namespace editor::surface {

// Writes the whole panel, 1600 x 768 pixels with 1 = ink, as a PNG or PBM picture (by the
// name's ending). Returns an empty string, or a message naming the file when it could not be
// written. The panel must have been claimed.
std::string WritePanelDump(Editor& editor, const std::filesystem::path& path);

}  // namespace editor::surface
