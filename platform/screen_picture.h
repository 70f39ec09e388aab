#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/mono_bitmap.h"

namespace platform {

// What the adapter shows, read from video memory and the BIOS data area at one moment.
struct ScreenState {
  std::uint8_t mode = 0;        // BIOS video mode: 2/3 text, 4 and 6 graphics
  std::uint8_t palette = 0;     // CGA colour select register (foreground colour in mode 6)
  std::uint8_t cursor_row = 0;  // text cursor of page 0
  std::uint8_t cursor_column = 0;
  bool cursor_visible = false;               // text modes only
  std::array<std::uint8_t, 0x4000> video{};  // the adapter's first 16 KiB

  friend bool operator==(const ScreenState&, const ScreenState&) = default;
};

constexpr int ScreenWidthPx = 640;
constexpr int ScreenHeightPx = 200;

// The 16 colours of the CGA, as 0xRRGGBB.
extern const std::array<std::uint32_t, 16> CgaColours;

// Converts a screen into 640 x 200 pixels of 0xRRGGBB (text modes draw 80 x 25 cells of 8 x 8
// glyphs from the machine's code-page-437 character set). `blink_on` shows the text cursor.
void RenderScreenRgb(const ScreenState& screen, bool blink_on, std::span<std::uint32_t> pixels);

// The screen as ink on paper, 640 x 200: lit pixels in graphics modes, the foreground of text
// cells (inverted on cells with a non-black background) in text modes.
MonoBitmap RenderScreenMono(const ScreenState& screen);

}  // namespace platform
