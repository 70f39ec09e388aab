/*
 * Starts the DOS shell through the shared text-mode runner, giving it only the program path, the
 * tail and the message to show.
 */
#include "editor/program/dos_shell.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "editor/editor.h"
#include "editor/navigation/text_mode_program.h"
#include "platform/program_start.h"

namespace editor::program {
namespace {

constexpr std::string_view DosShellMessage =
    "Para retornar ao PALVO-EDITOR digite EXIT e tecle [ENTER].";

}  // namespace

void RunDosShell(Editor& editor) {
  // A DOS command tail is a length byte, the text and a carriage return, so length 0 means no
  // arguments.
  constexpr std::array<std::uint8_t, 2> EmptyTail = {0, '\r'};
  navigation::RunInTextMode(editor, editor.paths.shell_path, EmptyTail,
                            platform::ProgramKind::Shell, DosShellMessage);
}

}  // namespace editor::program
