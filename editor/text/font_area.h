#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace editor {
struct Editor;
}

namespace editor::text {

constexpr std::size_t FontAreaBytes = 24576;

// The font area: the loaded font file, in the first block claimed after the panel.
std::span<std::uint8_t> FontAreaOf(Editor& editor);

}  // namespace editor::text
