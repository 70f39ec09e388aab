#pragma once

#include <cstdint>

#include "editor/surface/surface_state.h"

namespace editor::tools {

// Line styles 1..8: Fina, Media, Grossa, Pontilhada, Tracejada, Traco ponto, Seta unica,
// Seta dupla.
constexpr std::uint8_t LineStyleMedia = 2;

// The drawing tools' settings that last until the next state reset.
struct ToolsState {
  std::uint8_t current_style = LineStyleMedia;    // the style the line rasteriser draws with
  std::uint8_t line_tool_style = LineStyleMedia;  // remembered by both line tools
  std::uint8_t general_style = LineStyleMedia;    // remembered by the trail tool and tracing
};

}  // namespace editor::tools
