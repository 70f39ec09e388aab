#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "editor/files/files_state.h"
#include "editor/surface/surface_state.h"
#include "formats/panel_header.h"
#include "formats/panel_layout.h"

namespace editor {
struct Editor;
}

namespace editor::history {

// The panel's four blocks and the screen's video memory laid end to end: one snapshot's bytes.
constexpr std::size_t PanelImageBytes = formats::PanelBytes;
constexpr std::size_t DrawingImageBytes = PanelImageBytes + surface::ScreenBytes;

// Everything that makes up the drawing, held in host memory: the panel, the screen (its 192
// drawing rows, without the cursor; the status rows are zero), where the window stands, the
// panel format, the panel header and the panel name. Figures finished inside a tool may be on
// the screen only, so the screen belongs to the drawing as much as the panel does.
struct DrawingSnapshot {
  std::vector<std::uint8_t> image = std::vector<std::uint8_t>(DrawingImageBytes);
  surface::WindowPosition window;
  formats::PanelFormat format = formats::PanelFormat::Columns80;
  formats::PanelHeader header = formats::BlankPanelHeader();
  std::array<char, files::PanelNameChars> panel_name = files::BlankPanelName();

  std::span<std::uint8_t, PanelImageBytes> Panel() {
    return std::span<std::uint8_t, PanelImageBytes>(image.data(), PanelImageBytes);
  }
  std::span<std::uint8_t, surface::ScreenBytes> Screen() {
    return std::span<std::uint8_t, surface::ScreenBytes>(image.data() + PanelImageBytes,
                                                         surface::ScreenBytes);
  }
  std::span<const std::uint8_t, surface::ScreenBytes> Screen() const {
    return std::span<const std::uint8_t, surface::ScreenBytes>(image.data() + PanelImageBytes,
                                                               surface::ScreenBytes);
  }
  friend bool operator==(const DrawingSnapshot&, const DrawingSnapshot&) = default;
};

// The drawing as the editor holds it now. The cursor is taken off the screen for the copy and
// put back, so the editor's screen is as it was. In panel mode (the screen shows the reduced
// view) the snapshot's screen is the window as leaving panel mode will show it.
DrawingSnapshot CaptureDrawing(Editor& editor);

// Puts `drawing` back into the editor: panel, screen, window, format, header (and the FORMATAR
// values and printer configuration it names) and name, with the cursor drawn again where it
// stands. In panel mode the reduced view is drawn from the restored
// panel instead of the screen. The status line is left as it is.
void RestoreDrawing(Editor& editor, const DrawingSnapshot& drawing);

// The panel as a panel file would hold it: the snapshot's panel with its screen stored at its
// window (what leaving a tool or saving stores), as the four blocks end to end.
std::vector<std::uint8_t> PanelWithScreen(const DrawingSnapshot& drawing);

// True when two snapshots hold the same drawing: the same panel once each screen is stored at
// its window, the same format, header and name. Where the window stands does not count, nor
// whether a figure is in the panel yet or only on the screen.
bool SameDrawing(const DrawingSnapshot& a, const DrawingSnapshot& b);

}  // namespace editor::history
