#include "editor/program/dos_shell.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "editor/editor.h"
#include "editor/navigation/indicators.h"
#include "editor/surface/cursor.h"
#include "editor/surface/screen_window.h"
#include "editor/ui/status_line.h"
#include "platform/machine.h"
#include "platform/program_start.h"
#include "platform/video_bios.h"

namespace editor::program {
namespace {

constexpr std::string_view DosShellMessage =
    "Para retornar ao PALVO-EDITOR digite EXIT e tecle [ENTER].";
constexpr std::uint8_t TextMode = 2;
constexpr std::uint8_t GraphicsMode = 6;

}  // namespace

void RunDosShell(Editor& editor) {
  platform::Machine& machine = editor.machine;
  surface::DrawCursor(editor);
  surface::StoreScreen(editor);
  machine.video().SetMode(TextMode);
  ui::Print(editor, DosShellMessage);
  constexpr std::array<std::uint8_t, 2> EmptyTail = {0, '\r'};
  // A shell that cannot be started is not reported: the editor just comes back.
  platform::LoadAndExecute(machine, editor.paths.shell_path, EmptyTail,
                           platform::ProgramKind::Shell);
  machine.video().SetMode(GraphicsMode);
  surface::LoadScreen(editor);
  navigation::ShowMixingIndicator(editor);
  navigation::DrawPositionMap(editor);
  surface::DrawCursor(editor);
}

}  // namespace editor::program
