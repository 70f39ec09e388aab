#pragma once

#include <cstdint>
#include <optional>

namespace editor {
struct Editor;
}

// The two small choice menus that tools open in the middle of their key loops.
namespace editor::ui {

// The styles the ESTILO menu offers: the line tools all eight, the trail tool and symbol tracing,
// which draw no arrowheads, the first six.
enum class LineStyles : std::uint8_t { WithoutArrows = 6, All = 8 };

// The ESTILO menu with the styles `offered`: the style 1..8 chosen, or nullopt after Esc, which
// leaves the style as it was. The caller's status line stays.
std::optional<std::uint8_t> ChooseLineStyle(Editor& editor, LineStyles offered);

// The MODO menu of symbol tracing: fit mode 2 (Proporcional) or 3 (Elastico), or nullopt
// after Esc. The caller's status line stays.
std::optional<std::uint8_t> ChooseTracingMode(Editor& editor);

}  // namespace editor::ui
