#include "editor/history/live_drawing.h"

#include <cstring>

#include "editor/editor.h"
#include "editor/surface/cursor.h"
#include "editor/surface/drawing_digest.h"
#include "editor/surface/panel_memory.h"
#include "editor/surface/screen_window.h"

namespace editor::history {
namespace {

constexpr std::size_t WindowRows = surface::DrawingRows;
constexpr std::size_t WindowRowPanelRows = 24;  // a window row step is 24 panel rows
constexpr std::size_t WindowColumnBytes = 10;   // a window column step is 10 bytes

// Where the pieces of the drawing lie in the editor: each block half in panel memory, and the
// rows under the window in video memory (unless panel mode shows the reduced view there, with
// the window stored into the panel).
class LiveView {
 public:
  explicit LiveView(Editor& editor) {
    const formats::PanelBlocks panel = surface::PanelOf(editor);
    for (int k = 0; k < formats::PanelBlockCount; ++k) blocks_[k] = panel.BlockAt(k).data();
    video_ = surface::VideoOf(editor).data();
    screen_shown_ = !editor.surface.cursor.panel_mode;
    first_row_ = editor.surface.window.row * WindowRowPanelRows;
    column_ = editor.surface.window.column * WindowColumnBytes;
  }

  // The piece's bytes in panel memory.
  const std::uint8_t* PanelBytes(std::size_t index) const {
    const surface::ImagePiece piece = surface::PieceAt(index);
    return blocks_[piece.offset / formats::PanelBlockBytes] +
           piece.offset % formats::PanelBlockBytes;
  }

  // The screen row over the piece's panel row, or nullptr where the screen covers none of it.
  const std::uint8_t* ScreenRow(std::size_t index) const {
    if (!screen_shown_) return nullptr;
    const std::size_t half = index / surface::PiecesPerHalfBlock;
    const std::size_t row = index % surface::PiecesPerHalfBlock;
    if (row == surface::RowsPerHalfBlock) return nullptr;  // the tail: no panel row
    const std::size_t y =
        half / 2 * formats::PanelRowsPerBlock + 2 * row + half % 2;  // even rows, then odd
    if (y < first_row_ || y >= first_row_ + WindowRows) return nullptr;
    const std::size_t s = y - first_row_;
    return video_ + (s % 2) * surface::OddBankOffset + s / 2 * surface::ScreenRowBytes;
  }

  // True when no row of block half `half` lies under the screen.
  bool HalfOffScreen(std::size_t half) const {
    if (!screen_shown_) return true;
    const std::size_t top = half / 2 * formats::PanelRowsPerBlock;
    return top + formats::PanelRowsPerBlock <= first_row_ || top >= first_row_ + WindowRows;
  }

  const std::uint8_t* HalfBytes(std::size_t half) const {
    return blocks_[half / 2] + (half % 2) * formats::PanelHalfBlockBytes;
  }

  bool PieceDiffers(std::size_t index, const std::uint8_t* old) const {
    const std::size_t length = surface::PieceAt(index).length;
    const std::uint8_t* panel = PanelBytes(index);
    const std::uint8_t* screen = ScreenRow(index);
    if (screen == nullptr) return std::memcmp(panel, old, length) != 0;
    const std::size_t after = column_ + surface::ScreenRowBytes;
    return std::memcmp(panel, old, column_) != 0 ||
           std::memcmp(screen, old + column_, surface::ScreenRowBytes) != 0 ||
           std::memcmp(panel + after, old + after, length - after) != 0;
  }

  void CopyPiece(std::size_t index, std::uint8_t* into) const {
    const std::size_t length = surface::PieceAt(index).length;
    std::memcpy(into, PanelBytes(index), length);
    if (const std::uint8_t* screen = ScreenRow(index)) {
      std::memcpy(into + column_, screen, surface::ScreenRowBytes);
    }
  }

 private:
  const std::uint8_t* blocks_[formats::PanelBlockCount] = {};
  const std::uint8_t* video_ = nullptr;
  bool screen_shown_ = true;
  std::size_t first_row_ = 0;
  std::size_t column_ = 0;
};

// Takes the cursor off the screen for as long as it lives.
class CursorOff {
 public:
  explicit CursorOff(Editor& editor) : editor_(editor) {
    if (!editor_.surface.cursor.panel_mode) surface::DrawCursor(editor_);
  }
  ~CursorOff() {
    if (!editor_.surface.cursor.panel_mode) surface::DrawCursor(editor_);
  }
  CursorOff(const CursorOff&) = delete;
  CursorOff& operator=(const CursorOff&) = delete;

 private:
  Editor& editor_;
};

// The screen's drawing rows fill the head of each bank.
constexpr std::size_t DrawingBankBytes = surface::DrawingRows / 2 * surface::ScreenRowBytes;

bool SameScreenRows(std::span<const std::uint8_t, surface::ScreenBytes> video,
                    const std::vector<std::uint8_t>& rows) {
  return rows.size() == 2 * DrawingBankBytes &&
         std::memcmp(video.data(), rows.data(), DrawingBankBytes) == 0 &&
         std::memcmp(video.data() + surface::OddBankOffset, rows.data() + DrawingBankBytes,
                     DrawingBankBytes) == 0;
}

}  // namespace

bool LiveUnchanged(Editor& editor, const LiveWatch& watch) {
  if (!watch.valid || watch.panel_accesses != editor.surface.panel_accesses ||
      watch.window != editor.surface.window ||
      watch.panel_mode != editor.surface.cursor.panel_mode) {
    return false;
  }
  const CursorOff cursor_off(editor);
  return SameScreenRows(surface::VideoOf(editor), watch.screen_rows);
}

void WatchLive(Editor& editor, LiveWatch& watch) {
  const CursorOff cursor_off(editor);
  const std::span<const std::uint8_t, surface::ScreenBytes> video = surface::VideoOf(editor);
  if (!SameScreenRows(video, watch.screen_rows)) {
    watch.screen_rows.assign(video.begin(), video.begin() + DrawingBankBytes);
    watch.screen_rows.insert(watch.screen_rows.end(), video.begin() + surface::OddBankOffset,
                             video.begin() + surface::OddBankOffset + DrawingBankBytes);
  }
  watch.valid = true;
  watch.panel_accesses = editor.surface.panel_accesses;
  watch.window = editor.surface.window;
  watch.panel_mode = editor.surface.cursor.panel_mode;
}

PieceChanges ReadLiveChanges(Editor& editor,
                            std::span<const std::uint8_t, DrawingImageBytes> image) {
  const CursorOff cursor_off(editor);
  const LiveView live(editor);
  PieceChanges changes;
  for (std::size_t half = 0; half < surface::HalfBlockCount; ++half) {
    const std::size_t first = half * surface::PiecesPerHalfBlock;
    // Most of the panel is off the screen and unchanged: one comparison per half block.
    if (live.HalfOffScreen(half) &&
        std::memcmp(live.HalfBytes(half), image.data() + half * formats::PanelHalfBlockBytes,
                    formats::PanelHalfBlockBytes) == 0) {
      continue;
    }
    for (std::size_t index = first; index < first + surface::PiecesPerHalfBlock; ++index) {
      const surface::ImagePiece piece = surface::PieceAt(index);
      if (!live.PieceDiffers(index, image.data() + piece.offset)) continue;
      changes.pieces.push_back(static_cast<std::uint16_t>(index));
      const std::size_t at = changes.bytes.size();
      changes.bytes.resize(at + piece.length);
      live.CopyPiece(index, changes.bytes.data() + at);
    }
  }
  return changes;
}

void ReadLiveImage(Editor& editor, std::span<std::uint8_t, DrawingImageBytes> image) {
  const CursorOff cursor_off(editor);
  const LiveView live(editor);
  for (std::size_t index = 0; index < surface::ImagePieceCount; ++index) {
    live.CopyPiece(index, image.data() + surface::PieceAt(index).offset);
  }
}

}  // namespace editor::history
