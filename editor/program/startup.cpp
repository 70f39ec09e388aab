#include "editor/program/startup.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "editor/editor.h"
#include "editor/files/area_reader.h"
#include "editor/files/configuration_file.h"
#include "editor/program/critical_error.h"
#include "editor/program/home_directory.h"
#include "editor/program/memory_plan.h"
#include "editor/program/startup_screen.h"
#include "editor/text/alphabet.h"
#include "editor/ui/macro_commands.h"
#include "editor/ui/restart.h"
#include "platform/dos_console.h"
#include "platform/dos_files.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/program_location.h"

namespace editor::program {
namespace {

constexpr std::string_view DefaultFontName = "CARTA3.LET";
constexpr std::size_t FontAreaBytes = std::size_t{surface::FontAreaParagraphs} * 16;
// DOS never makes an environment larger than 32 KiB.
constexpr std::size_t MaxEnvironmentBytes = 32768;
// Where DOS puts the disk transfer address of a new program: the command tail's place.
constexpr std::uint16_t DefaultTransferOffset = 0x80;

// Start-up failures are printed on the text screen the program started from; the exit status
// tells a script or a desktop that the editor did not start.
[[noreturn]] void Fail(platform::Machine& machine, std::string_view message) {
  machine.console().PrintString(message);
  machine.console().PrintString("\r\n");
  machine.Exit(1);
}

// The environment's strings up to and including the NUL that ends the list, within its DOS
// block. All of them are scanned for PATH and COMSPEC: a host PATH is often longer than the
// first 512 bytes that a DOS program would look at, and COMSPEC comes after it.
std::span<const std::uint8_t> EnvironmentStrings(platform::Machine& machine) {
  const std::uint32_t start = std::uint32_t{machine.environment_segment()} * 16u;
  std::size_t size = MaxEnvironmentBytes;
  if (auto block = machine.arena().BlockContaining(start)) {
    size = std::min<std::size_t>(size, block->EndLinear() - start);
  }
  std::span<const std::uint8_t> bytes = machine.memory().From(start);
  bytes = bytes.first(std::min(size, bytes.size()));
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    if (bytes[at] == 0 && (at == 0 || bytes[at - 1] == 0)) return bytes.first(at + 1);
  }
  return bytes;
}

void FindProgramFiles(Editor& editor) {
  platform::Machine& machine = editor.machine;
  platform::DosFiles& files = machine.files();
  if (files.DiskTransferAddress().IsNull()) {
    files.SetDiskTransferAddress({machine.psp_segment(), DefaultTransferOffset});
  }
  std::span<const std::uint8_t> environment = EnvironmentStrings(machine);
  ui::PathsState& paths = editor.paths;
  paths.home_directory = FindHomeDirectory(files, PathValue(environment).value_or(""),
                                           platform::RunningProgramDirectory(files));
  // Of the drives made for PATH folders only the home's is writable: the editor's own folder.
  files.AllowWrites(paths.home_directory);
  paths.batch_lister = paths.home_directory + paths.batch_lister;
  paths.curve_generator = paths.home_directory + paths.curve_generator;
  if (auto comspec = ComspecValue(environment)) paths.shell_path = *comspec;
}

void LoadDefaultFont(Editor& editor) {
  platform::Machine& machine = editor.machine;
  editor.paths.route.clear();
  std::string name(DefaultFontName);
  if (name.find(':') == std::string::npos) name = editor.paths.home_directory + name;
  std::span<std::uint8_t> font_area =
      machine.memory().Span({editor.memory.font_area, 0}, FontAreaBytes);
  // A font file longer than the font area is cut at its end.
  files::AreaRead read = files::ReadFileIntoArea(machine.files(), name, font_area);
  if (!read.opened()) Fail(machine, "Nao existe o arquivo CARTA3.LET");
  if (!text::FontIsDrawable(font_area.first(read.bytes)))
    Fail(machine, "Arquivo CARTA3.LET invalido");
  editor.text.alphabet_count = text::AlphabetCountOf(font_area[0]);
}

}  // namespace

void StartUp(Editor& editor) {
  platform::Machine& machine = editor.machine;
  if (std::string_view failure = ClaimMemory(editor); !failure.empty()) Fail(machine, failure);
  ui::SetMacroState(editor, ui::MacroState::Off);
  editor.key_reader.macro.silent_request = false;
  FindProgramFiles(editor);
  files::LoadConfigurationFile(editor);
  LoadDefaultFont(editor);
  ShowStartupScreen(editor);
  editor.surface.window = {0, 0};
  InstallHandlers(editor);
}

void InstallHandlers(Editor& editor) {
  platform::Machine& machine = editor.machine;
  machine.console().SetCtrlCHandler([] { throw ui::Restart{}; });
  machine.keyboard().SetCloseHandler([] { throw ui::Restart{.leave_requested = true}; });
  machine.SetCriticalErrorHandler([&editor](platform::CriticalKind, platform::CriticalDevice) {
    return AnswerCriticalError(editor);
  });
  // The machine has no Ctrl-Break of its own (Ctrl+C is the one break key it delivers), so
  // there is no break vector to take over and give back at exit.
}

}  // namespace editor::program
