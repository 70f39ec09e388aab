/*
 * Views the loaded font in machine memory, from offset 0 of segment font_area.
 */
#include "editor/text/font_area.h"

#include "editor/editor.h"
#include "platform/machine.h"

namespace editor::text {

std::span<std::uint8_t> FontAreaOf(Editor& editor) {
  return editor.machine.memory().Span({editor.memory.font_area, 0}, FontAreaBytes);
}

}  // namespace editor::text
