/*
 * Turns a label into pixel positions by walking a pen one font column at a time and spreading each
 * column's bits at right angles to the pen's path. The same direction numbers drive the block
 * corner, so the area cleared for an opaque label lies on the side of the cursor where the label
 * is drawn. Nothing here touches the screen: the caller's callback does the plotting.
 */
#include "editor/text/dimension_label.h"

#include <algorithm>

#include "editor/text/glyph_columns.h"

namespace editor::text {

int NextDirection(int direction) {
  return direction >= LastDirection ? FirstDirection : direction + 1;
}

void TraceLabel(const TextState& text, std::span<const std::uint8_t> font, std::string_view label,
                int direction, surface::ScreenPoint pen, const surface::ClipWindow& clip,
                const std::function<void(int x, int y)>& plot) {
  int px = pen.x;
  int py = pen.y;
  // A column arrives as one 32-bit word, so taller glyphs are cut at 32 rows; shifting by 32 or
  // more would be undefined.
  const int height = std::min<int>(text.glyph_height, 32);
  for (const char character : label) {
    const auto code = static_cast<std::uint8_t>(character);
    for (int column = 0; column < text.glyph_width; ++column) {
      const std::uint32_t word = GlyphColumnWord(text, font, code, column);
      for (int r = 1; r <= height; ++r) {
        if ((word >> (r - 1) & 1) == 0) continue;
        switch (direction) {
          case 1:
            // Bit 1 lies on the pen's own row and higher bits climb from it, so the pen marks the
            // label's baseline. The other directions turn this same layout.
            plot(px, py - r + 1);
            break;
          case 2:
            plot(px - r + 1, py);
            break;
          case 3:
            plot(px, py + r - 1);
            break;
          default:
            plot(px + r - 1, py);
            break;
        }
      }
      // The pen's next step is tested before it is taken: reaching the clip window's edge
      // ends the label.
      switch (direction) {
        case 1:
          if (px + 1 >= clip.x_max) return;
          ++px;
          break;
        case 2:
          if (py - 1 <= clip.y_min) return;
          --py;
          break;
        case 3:
          if (px - 1 <= clip.x_min) return;
          --px;
          break;
        default:
          if (py + 1 >= clip.y_max) return;
          ++py;
          break;
      }
    }
  }
}

surface::ScreenPoint OpaqueBlockCorner(const TextState& text, std::size_t label_chars,
                                       int direction, surface::ScreenPoint cursor,
                                       const surface::ClipWindow& clip) {
  // Five characters of width 8 give length 40. In direction 2 with height 16 and the cursor at
  // (100, 100), the corner is (84, 60) before the clip window limits it.
  const int length = static_cast<int>(label_chars) * text.glyph_width;
  const int height = text.glyph_height;
  int x = cursor.x;
  int y = cursor.y;
  switch (direction) {
    case 1:
      x = std::min<int>(x + length, clip.x_max);
      y = std::max<int>(y - height, clip.y_min);
      break;
    case 2:
      x = std::max<int>(x - height, clip.x_min);
      y = std::max<int>(y - length, clip.y_min);
      break;
    case 3:
      x = std::max<int>(x - length, clip.x_min);
      y = std::min<int>(y + height, clip.y_max);
      break;
    default:
      x = std::min<int>(x + height, clip.x_max);
      y = std::min<int>(y + length, clip.y_max);
      break;
  }
  return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

}  // namespace editor::text
