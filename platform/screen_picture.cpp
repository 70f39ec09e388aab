/*
 * Turns a captured ScreenState into a 640 x 200 picture, either as RGB pixels or as a one-bit
 * bitmap. Both public functions choose their decoding by video mode and read only the snapshot, so
 * a picture depends on nothing but the arguments. The two graphics modes share the interleaved row
 * layout, while text modes look up a glyph for each character and attribute pair. RGB output goes
 * into the caller's buffer; the bitmap is returned.
 */
#include "platform/screen_picture.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

#include "platform/cp437_font.h"

namespace platform {
namespace {

constexpr std::array<std::uint32_t, 16> CgaPalette{
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Both graphics modes keep even rows from offset 0 and odd rows from 2000h, 80 bytes a row.
constexpr std::size_t GraphicsRowOffset(int y) {
  // Row 3 is odd and the second of its bank, so it starts at 2000h + 80 = 2050h. Row 199 ends
  // below 4000h, inside the video array.
  return static_cast<std::size_t>((y & 1) * 0x2000 + (y >> 1) * 80);
}

constexpr int TextColumns = 80;
constexpr int TextRows = 25;
constexpr int CellPx = 8;
// The BIOS cursor of an 8-line cell covers scan lines 6 and 7.
constexpr int CursorFirstLine = 6;

bool IsTextMode(std::uint8_t mode) { return mode == 2 || mode == 3; }

void RenderMode6(const ScreenState& screen, std::span<std::uint32_t> pixels) {
  const std::uint32_t ink = CgaPalette[screen.palette & 0x0F];
  for (int y = 0; y < ScreenHeightPx; ++y) {
    const std::uint8_t* row = &screen.video[GraphicsRowOffset(y)];
    std::uint32_t* out = &pixels[static_cast<std::size_t>(y) * ScreenWidthPx];
    for (int byte = 0; byte < ScreenWidthPx / 8; ++byte) {
      const std::uint8_t bits = row[byte];
      // The highest bit is the leftmost pixel: A0h lights the first and third of its eight. Clear
      // bits are black whatever the palette says.
      for (int bit = 0; bit < 8; ++bit) *out++ = ((bits << bit) & 0x80) ? ink : 0;
    }
  }
}

void RenderMode4(const ScreenState& screen, std::span<std::uint32_t> pixels) {
  // Palette 1 at high intensity, as the BIOS mode set leaves the colour register (30h).
  constexpr std::array<std::uint32_t, 4> Colours{CgaPalette[0], CgaPalette[11], CgaPalette[13],
                                                 CgaPalette[15]};
  for (int y = 0; y < ScreenHeightPx; ++y) {
    const std::uint8_t* row = &screen.video[GraphicsRowOffset(y)];
    std::uint32_t* out = &pixels[static_cast<std::size_t>(y) * ScreenWidthPx];
    for (int byte = 0; byte < ScreenWidthPx / 8; ++byte) {
      // Each byte holds four two-bit pixels, leftmost in the top bits: 1Bh gives colours 0, 1, 2,
      // 3. Writing each twice stretches 320 stored pixels to the 640 of the picture.
      for (int shift = 6; shift >= 0; shift -= 2) {
        const std::uint32_t colour = Colours[(row[byte] >> shift) & 3];
        *out++ = colour;
        *out++ = colour;
      }
    }
  }
}

void RenderText(const ScreenState& screen, bool blink_on, std::span<std::uint32_t> pixels) {
  // Mode 2 differs from mode 3 only by the colour burst, which the RGBI output does not carry:
  // both show the 16 colours.
  const std::array<std::uint32_t, 16>& colours = CgaPalette;
  // A cursor position outside the 80 x 25 cells draws no cursor.
  const bool show_cursor = blink_on && screen.cursor_visible && screen.cursor_row < TextRows &&
                           screen.cursor_column < TextColumns;
  for (int row = 0; row < TextRows; ++row) {
    for (int column = 0; column < TextColumns; ++column) {
      // The character comes first and its attribute second: row 1, column 2 has them at 164 and
      // 165.
      const std::size_t cell = static_cast<std::size_t>(row * TextColumns + column) * 2;
      const std::uint8_t attribute = screen.video[cell + 1];
      // Attribute 1Fh gives foreground 15, white, on background 1, blue.
      const std::uint32_t foreground = colours[attribute & 0x0F];
      // Bit 7 is the blink bit; the picture shows such cells steadily.
      const std::uint32_t background = colours[(attribute >> 4) & 0x07];
      const auto glyph = Cp437Glyph(screen.video[cell]);
      const bool cursor_here =
          show_cursor && screen.cursor_row == row && screen.cursor_column == column;
      for (int line = 0; line < CellPx; ++line) {
        // The cursor's lines have all bits set, so it appears as a bar in the cell's own
        // foreground colour, replacing those glyph lines.
        const std::uint8_t bits =
            cursor_here && line >= CursorFirstLine ? std::uint8_t{0xFF} : glyph[line];
        std::uint32_t* out = &pixels[static_cast<std::size_t>(row * CellPx + line) * ScreenWidthPx +
                                     static_cast<std::size_t>(column * CellPx)];
        for (int bit = 0; bit < 8; ++bit) *out++ = ((bits << bit) & 0x80) ? foreground : background;
      }
    }
  }
}

}  // namespace

const std::array<std::uint32_t, 16> CgaColours = CgaPalette;

void RenderScreenRgb(const ScreenState& screen, bool blink_on, std::span<std::uint32_t> pixels) {
  // Pixels are written without further checks, so the buffer needs at least 128,000 entries; those
  // beyond that stay untouched.
  assert(pixels.size() >= static_cast<std::size_t>(ScreenWidthPx) * ScreenHeightPx);
  if (screen.mode == 6) {
    RenderMode6(screen, pixels);
  } else if (screen.mode == 4) {
    RenderMode4(screen, pixels);
  } else if (IsTextMode(screen.mode)) {
    RenderText(screen, blink_on, pixels);
  } else {
    // The system never selects the other modes; they show as a dark screen.
    std::fill(pixels.begin(), pixels.begin() + ScreenWidthPx * ScreenHeightPx, 0u);
  }
}

// The text cursor is not drawn here, and the mode 6 palette is ignored. Modes other than 2, 3, 4
// and 6 return the bitmap as Blank made it.
MonoBitmap RenderScreenMono(const ScreenState& screen) {
  MonoBitmap bitmap = MonoBitmap::Blank(ScreenWidthPx, ScreenHeightPx);
  if (screen.mode == 6) {
    for (int y = 0; y < ScreenHeightPx; ++y) {
      const std::size_t from = GraphicsRowOffset(y);
      for (int byte = 0; byte < ScreenWidthPx / 8; ++byte) {
        // Mode 6 already stores eight one-bit pixels a byte, so bytes are copied unchanged; only
        // the row order is untangled.
        bitmap.bits[static_cast<std::size_t>(y * bitmap.row_bytes + byte)] =
            screen.video[from + static_cast<std::size_t>(byte)];
      }
    }
  } else if (screen.mode == 4) {
    for (int y = 0; y < ScreenHeightPx; ++y) {
      const std::size_t from = GraphicsRowOffset(y);
      for (int x = 0; x < ScreenWidthPx; x += 2) {
        // For x = 10 this reads byte 1 with a shift of 4, the second pixel of that byte. Any
        // colour but 0 counts as lit, and the pair x, x + 1 gets the same value.
        const int shift = 6 - (x / 2 % 4) * 2;
        const bool lit = (screen.video[from + static_cast<std::size_t>(x / 8)] >> shift) & 3;
        bitmap.Set(x, y, lit);
        bitmap.Set(x + 1, y, lit);
      }
    }
  } else if (IsTextMode(screen.mode)) {
    for (int row = 0; row < TextRows; ++row) {
      for (int column = 0; column < TextColumns; ++column) {
        const std::size_t cell = static_cast<std::size_t>(row * TextColumns + column) * 2;
        // Only the three background bits count: attribute 70h inverts the cell, while 07h or a
        // lone blink bit, 80h, does not.
        const bool inverted = (screen.video[cell + 1] & 0x70) != 0;
        const auto glyph = Cp437Glyph(screen.video[cell]);
        for (int line = 0; line < CellPx; ++line) {
          // The complement is computed as an int, so the cast keeps just its low eight bits: 18h
          // becomes E7h.
          const auto bits = static_cast<std::uint8_t>(inverted ? ~glyph[line] : glyph[line]);
          // A text cell is exactly one byte of a 640-pixel row.
          bitmap.bits[static_cast<std::size_t>((row * CellPx + line) * bitmap.row_bytes + column)] =
              bits;
        }
      }
    }
  }
  return bitmap;
}

}  // namespace platform
