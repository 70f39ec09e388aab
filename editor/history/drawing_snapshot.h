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

// A snapshot's bytes: the panel's four blocks laid end to end.
constexpr std::size_t DrawingImageBytes = formats::PanelBytes;

// The small parts of a drawing: where the window stands, the panel format, the panel header
// and the panel name.
struct DrawingParts {
  surface::WindowPosition window;
  formats::PanelFormat format = formats::PanelFormat::Columns80;
  formats::PanelHeader header = formats::BlankPanelHeader();
  std::array<char, files::PanelNameChars> panel_name = files::BlankPanelName();
  friend bool operator==(const DrawingParts&, const DrawingParts&) = default;
};

// The drawing the user sees, held in host memory: the panel with the screen laid over it at the
// window (figures finished inside a tool may be on the screen only), without the cursor, and its
// small parts. The screen is the panel's rows under the window, so it is not kept apart.
struct DrawingSnapshot : DrawingParts {
  std::vector<std::uint8_t> image = std::vector<std::uint8_t>(DrawingImageBytes);

  std::span<std::uint8_t, DrawingImageBytes> Panel() {
    return std::span<std::uint8_t, DrawingImageBytes>(image.data(), DrawingImageBytes);
  }
  std::span<const std::uint8_t, DrawingImageBytes> Panel() const {
    return std::span<const std::uint8_t, DrawingImageBytes>(image.data(), DrawingImageBytes);
  }
  friend bool operator==(const DrawingSnapshot&, const DrawingSnapshot&) = default;
};

// Where a drawing differs from another one: the pieces (surface::PieceAt) in order, with the
// new drawing's bytes of each, end to end.
struct PieceChanges {
  std::vector<std::uint16_t> pieces;
  std::vector<std::uint8_t> bytes;
  bool Empty() const { return pieces.empty(); }
};

// The small parts as the editor holds them now.
DrawingParts CaptureParts(const Editor& editor);

// The drawing as the editor holds it now. The cursor is taken off the screen for the copy and
// put back, so the editor's screen is as it was. In panel mode (the screen shows the reduced
// view) the panel holds the window already: entering panel mode stored it there.
DrawingSnapshot CaptureDrawing(Editor& editor);

// Puts `drawing` back into the editor: the panel, the screen loaded from it at the window (in
// panel mode the reduced view drawn from it instead), the format, the header (and the
// FORMATAR values and printer configuration it names) and the name, with the cursor drawn
// again where it stands. Panel memory and screen hold the same drawing afterwards, whatever
// the mode. The status line is left as it is.
void RestoreDrawing(Editor& editor, const DrawingSnapshot& drawing);

// True when two drawings have the same format and the same header as a file stores it, the
// picture's parts beside its panel. Where the window stands does not count, nor the name.
bool SamePictureParts(const DrawingParts& a, const DrawingParts& b);

// True when two snapshots hold the same picture: the same panel, format and header as a file
// stores it. Where the window stands does not count, nor the name.
bool SamePicture(const DrawingSnapshot& a, const DrawingSnapshot& b);

}  // namespace editor::history
