#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "formats/panel_layout.h"

namespace editor::surface {

constexpr int ScreenWidthPx = 640;
constexpr int DrawingRows = 192;  // screen rows 0..191 show the panel; 192..199 the status line
constexpr std::size_t ScreenRowBytes = 80;
constexpr std::size_t OddBankOffset = 8192;
constexpr std::size_t ScreenBytes = 16384;  // both banks of video memory

// What the panel format sets (formats::GeometryOf holds the file side of it).
struct PanelFormatSettings {
  formats::PanelFormat format = formats::PanelFormat::Columns80;
  int width_px = 960;
  std::size_t row_bytes = 120;
  std::uint8_t largest_column = 4;  // in 80-pixel window columns
  std::uint8_t largest_row = 24;    // in 24-row window rows, the same in every format
  // The reduced view's left edge on the screen (a quarter of the panel width, centred).
  std::int16_t reduced_view_left = 200;
};

// The screen window's place on the panel: its left edge at panel x 80 * column, its top edge
// at panel y 24 * row.
struct WindowPosition {
  std::uint8_t column = 0;
  std::uint8_t row = 0;
  friend bool operator==(WindowPosition, WindowPosition) = default;
};

enum class PlotMode : std::uint8_t { Xor = 0, Or = 1 };
enum class PlotTarget : std::uint8_t { Screen = 0, Panel = 1 };

// The clipped screen plot's window, inclusive on all four sides.
struct ClipWindow {
  std::int16_t x_min = 0;
  std::int16_t x_max = 639;
  std::int16_t y_min = 0;
  std::int16_t y_max = 191;
  friend bool operator==(ClipWindow, ClipWindow) = default;
};

// Whether the cursor and the dotted rubber band are drawn: a silent macro playback hides them.
enum class Feedback : std::uint8_t { Shown, Hidden };

struct DrawingState {
  PlotMode plot_mode = PlotMode::Xor;
  ClipWindow clip;
  PlotTarget target = PlotTarget::Screen;  // where the line rasteriser plots
};

struct ScreenPoint {
  std::int16_t x = 0;
  std::int16_t y = 0;
  friend bool operator==(ScreenPoint, ScreenPoint) = default;
};

// Cursor shape values: the "+" key toggles bit 0, so cross and single pixel alternate and the
// text bar turns into a single pixel and back.
namespace cursor_shape {
constexpr std::uint8_t Cross = 1;
constexpr std::uint8_t TextBar = 2;
}  // namespace cursor_shape

// The block that a tool marks with two corners: the anchor fixed by the first Enter, the
// moving corner at the cursor target.
struct BlockState {
  surface::ScreenPoint anchor{320, 96};
  // Spacing of the block outline: 2 and 1 draw the dotted rubber band, 0 and 0 a solid line.
  std::uint8_t horizontal_gap = 2;
  std::uint8_t vertical_gap = 1;
};

// Where text typed in place may run: window columns and screen pixel columns. The panel format
// resets it to the whole width.
struct ParagraphRange {
  std::uint8_t first_window_column = 0;
  std::uint8_t last_window_column = 4;
  std::int16_t first_pixel_column = 0;
  std::int16_t last_pixel_column = 639;
};

struct CursorState {
  ScreenPoint target{320, 96};  // where the cursor is going
  ScreenPoint drawn{320, 96};   // where it is drawn now
  std::uint8_t shape = cursor_shape::Cross;
  std::int16_t step_x = 20;
  std::int16_t step_y = 10;
  char mixing = 'M';               // "M" combines figures by XOR, "S" lays them on top
  bool scroll_lock = false;        // the cursor stays in the clip window; no scrolling
  bool block_in_progress = false;  // scrolling keeps the block's anchor on the drawing
  bool panel_mode = false;         // a PAINEL tool runs: F8, F9 and Alt+F9 do nothing
  // The text bar's height above the base: a line of the current alphabet, less one row. The
  // text tools set it whenever they select an alphabet.
  std::int16_t text_bar_height = 1;
};

// 17,000 bytes of the program's data shared by video-memory copies, the fill's seed stack,
// print lines and other short-lived work; at start-up its first 16,000 bytes hold the start-up
// picture.
constexpr std::size_t ScratchAreaBytes = 17000;
using ScratchArea = std::array<std::uint8_t, ScratchAreaBytes>;

struct SurfaceState {
  PanelFormatSettings format;
  WindowPosition window;
  DrawingState drawing;
  CursorState cursor;
  BlockState block;
  ParagraphRange paragraph;
  // Kept across the state reset: it follows the macro state, which a restart does not change.
  Feedback feedback = Feedback::Shown;
  ScratchArea scratch{};
  // How many times PanelOf handed out the panel: while it stays, panel memory is as it was.
  std::uint64_t panel_accesses = 0;
};

}  // namespace editor::surface
