/*
 * Lends the display to a child program and rebuilds the editor's screen afterwards. The panel
 * carries the picture across: the screen is stored into it before the mode changes and loaded from
 * it once graphics are back.
 */
#include "editor/navigation/text_mode_program.h"

#include "editor/editor.h"
#include "editor/navigation/indicators.h"
#include "editor/surface/cursor.h"
#include "editor/surface/screen_window.h"
#include "editor/ui/status_line.h"
#include "platform/machine.h"
#include "platform/video_bios.h"

namespace editor::navigation {
namespace {

constexpr std::uint8_t TextMode = 2;
constexpr std::uint8_t GraphicsMode = 6;

}  // namespace

void RunInTextMode(Editor& editor, std::string_view program,
                   std::span<const std::uint8_t> command_tail, platform::ProgramKind kind,
                   std::string_view message) {
  platform::Machine& machine = editor.machine;
  // Takes the cursor off first, so that its pixels are not stored with the drawing; the last call
  // draws it again.
  surface::DrawCursor(editor);
  surface::StoreScreen(editor);
  machine.video().SetMode(TextMode);
  if (!message.empty()) ui::Print(editor, message);
  // A program that cannot be started is not reported: the editor just comes back.
  platform::LoadAndExecute(machine, program, command_tail, kind);
  machine.video().SetMode(GraphicsMode);
  surface::LoadScreen(editor);
  ShowMixingIndicator(editor);
  DrawPositionMap(editor);
  surface::DrawCursor(editor);
}

}  // namespace editor::navigation
