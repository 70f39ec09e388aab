#pragma once

#include <cstdint>
#include <optional>

namespace editor {
struct Editor;
}

// The two small choice menus that tools open in the middle of their key loops.
namespace editor::ui {

// The ESTILO menu with as many line styles as Editor::menu says (8 for the line tools, 6 for
// the trail tool and symbol tracing): the style 1..8 chosen, or nullopt after Esc, which
// leaves the style as it was. The caller's status line stays.
std::optional<std::uint8_t> ChooseLineStyle(Editor& editor);

// The MODO menu of symbol tracing: fit mode 2 (Proporcional) or 3 (Elastico), or nullopt
// after Esc. The caller's status line stays.
std::optional<std::uint8_t> ChooseTracingMode(Editor& editor);

}  // namespace editor::ui
