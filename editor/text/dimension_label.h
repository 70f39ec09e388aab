#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "editor/surface/surface_state.h"
#include "editor/text/text_state.h"

// A dimension label's pixels: the current alphabet at natural size (one pixel per font bit) in
// one of four directions, cut off at the clip window. Pure over a plot callback.
namespace editor::text {

constexpr int FirstDirection = 1;
constexpr int LastDirection = 4;
constexpr std::size_t LabelMaxChars = 50;

// The direction after `direction`: 1, 2, 3, 4, then 1 again.
int NextDirection(int direction);

// Calls `plot(x, y)` for every set bit of the label's glyph columns with the pen starting at
// `pen`: direction 1 reads rightward, 2 upward (90 degrees), 3 leftward upside down, 4 downward.
// After each column the pen steps on; when the next step would reach the clip window's edge the
// rest of the label is not drawn. Characters follow each other without a gap.
void TraceLabel(const TextState& text, std::span<const std::uint8_t> font, std::string_view label,
                int direction, surface::ScreenPoint pen, const surface::ClipWindow& clip,
                const std::function<void(int x, int y)>& plot);

// The corner opposite the cursor of the block that an opaque label clears: the label's length
// times W along its direction, H across it, clamped to the clip window's edges on that side.
surface::ScreenPoint OpaqueBlockCorner(const TextState& text, std::size_t label_chars,
                                       int direction, surface::ScreenPoint cursor,
                                       const surface::ClipWindow& clip);

}  // namespace editor::text
