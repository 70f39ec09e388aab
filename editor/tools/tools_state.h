#pragma once

#include <cstdint>

#include "editor/surface/surface_state.h"

namespace editor::tools {

// Line styles 1..8: Fina, Media, Grossa, Pontilhada, Tracejada, Traco ponto, Seta unica,
// Seta dupla.
constexpr std::uint8_t LineStyleMedia = 2;

// The block that a tool marks with two corners: the anchor fixed by the first Enter, the
// moving corner at the cursor target.
struct BlockState {
  surface::ScreenPoint anchor{320, 96};
  // Spacing of the block outline: 2 and 1 draw the dotted rubber band, 0 and 0 a solid line.
  std::uint8_t horizontal_gap = 2;
  std::uint8_t vertical_gap = 1;
};

// The drawing tools' settings that last until the next state reset.
struct ToolsState {
  BlockState block;
  std::uint8_t current_style = LineStyleMedia;    // the style the line rasteriser draws with
  std::uint8_t line_tool_style = LineStyleMedia;  // remembered by both line tools
  std::uint8_t general_style = LineStyleMedia;    // remembered by the trail tool and tracing
};

}  // namespace editor::tools
