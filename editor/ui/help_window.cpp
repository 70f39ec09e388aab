/*
 * Shows a help page over the picture and puts the screen back afterwards. ShowHelp claims a memory
 * block, copies video memory into it, draws the window, waits for a key and copies the pixels
 * back. The copy must be made before the first drawing step, and the block must stay claimed until
 * the pixels are back.
 */
#include "editor/ui/help_window.h"

#include <algorithm>
#include <string>

#include "editor/editor.h"
#include "editor/surface/screen_blocks.h"
#include "editor/surface/screen_window.h"
#include "editor/ui/help_pages.h"
#include "editor/ui/key_reader.h"
#include "editor/ui/status_line.h"
#include "platform/machine.h"

namespace editor::ui {
namespace {

// 1,024 paragraphs of 16 bytes make 16,384 bytes; the block must hold at least
// surface::ScreenBytes, the length that bytes() spans.
constexpr std::uint16_t SaveBlockParagraphs = 1024;  // the whole of video memory

platform::KeyWord ReadKeyOtherThanF1(Editor& editor) {
  for (;;) {
    const platform::KeyWord key = ReadKey(editor, KeyMode::Normal);
    if (key != platform::keys::F1) return key;
  }
}

// The DOS block that holds video memory while the window is shown; given back however the
// window ends.
class SaveBlock {
 public:
  // A segment of 0 marks a failed claim. Callers must test claimed() before bytes(), which would
  // otherwise cover memory from address 0. Copying is ruled out because two owners would free the
  // same segment twice.
  explicit SaveBlock(Editor& editor) : editor_(editor) {
    platform::Machine& machine = editor.machine;
    platform::DosArena::Allocation block =
        machine.arena().Allocate(SaveBlockParagraphs, machine.psp_segment());
    if (block.error == platform::DosError::None) segment_ = block.segment;
  }
  ~SaveBlock() {
    if (segment_ != 0) editor_.machine.arena().Free(segment_);
  }
  SaveBlock(const SaveBlock&) = delete;
  SaveBlock& operator=(const SaveBlock&) = delete;

  bool claimed() const { return segment_ != 0; }
  std::span<std::uint8_t> bytes() {
    return editor_.machine.memory().Span({segment_, 0}, surface::ScreenBytes);
  }

 private:
  Editor& editor_;
  std::uint16_t segment_ = 0;
};

void DrawHelpWindow(Editor& editor, const HelpPage& page) {
  // Eight pixels for each line and one line more, plus 3 for the frame: 6 lines give 59, the full
  // 16 give 139.
  const int bottom = 8 * (page.line_count + 1) + 3;
  surface::ClearScreenRectangle(editor, 4, 3, 245, bottom);
  surface::DrawingState& drawing = editor.surface.drawing;
  // The plot mode is shared drawing state, so it is put back once both frames are drawn.
  const surface::PlotMode saved_mode = drawing.plot_mode;
  drawing.plot_mode = surface::PlotMode::Or;
  surface::DrawRectangleOutline(editor, 7, 6, 241, bottom - 2, {0, 0});
  surface::DrawRectangleOutline(editor, 4, 4, 244, bottom, {0, 0});
  drawing.plot_mode = saved_mode;
  for (std::size_t i = 0; i < page.line_count; ++i) {
    std::string line(page.lines[i]);
    // Pads a short line and cuts a long one, so each printed line is exactly 29 characters wide.
    line.resize(HelpLineChars, ' ');
    SetCursor(editor, static_cast<std::uint8_t>(i + 1), 1);
    Print(editor, line);
  }
}

}  // namespace

void ShowHelp(Editor& editor, int page) {
  if (editor.key_reader.SilentPlayback()) {
    // The key is still taken, so a macro stays in step with the keys it was recorded with.
    ReadKeyOtherThanF1(editor);
    return;
  }
  const HelpPage& text = HelpPageText(page);
  const surface::ScreenPoint saved_target = editor.surface.cursor.target;
  SaveBlock saved(editor);
  // Returns without reading a key, so the next key goes to the caller.
  if (!saved.claimed()) return;
  std::span<std::uint8_t, surface::ScreenBytes> video = surface::VideoOf(editor);
  std::ranges::copy(video, saved.bytes().begin());

  DrawHelpWindow(editor, text);
  ReadKeyOtherThanF1(editor);

  std::ranges::copy(saved.bytes(), video.begin());
  editor.surface.cursor.target = saved_target;
}

}  // namespace editor::ui
