// MIK2D, the editor. The machine takes its own options; the editor adds one of its own for
// automated runs, --dump-panel FILE, and the name of a panel file to open.

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editor.h"
#include "editor/help_text.h"
#include "editor/program/command_line.h"
#include "editor/program/install_hooks.h"
#include "editor/program/main_loop.h"
#include "editor/program/recovery.h"
#include "editor/program/startup.h"
#include "editor/surface/panel_dump.h"
#include "editor/ui/machine_mouse.h"
#include "platform/machine.h"
#include "platform/mouse_driver.h"

int main(int argc, char** argv) {
  platform::AnswerHelpAndVersion(argc, argv, editor::Help);
  // Read before the machine boots: a bad command line is refused before a display is opened.
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const editor::program::ParsedCommandLine parsed = editor::program::ParseCommandLine(arguments);
  switch (parsed.verdict) {
    case editor::program::CommandLineVerdict::Help:
      platform::PrintHelp(editor::Help);
    case editor::program::CommandLineVerdict::Refuse:
      platform::RefuseCommandLine(editor::Help, parsed.problem);
    case editor::program::CommandLineVerdict::Run:
      break;
  }
  const std::string& dump_panel_path = parsed.line.dump_panel_path;
  std::unique_ptr<platform::Machine> machine = platform::Machine::Boot(argc, argv);

  auto editor = std::make_unique<editor::Editor>(*machine);
  editor::ui::MachineMouse mouse(machine->mouse());
  editor->mouse.device = &mouse;
  machine->SetExitHook([&editor, &dump_panel_path] {
    // A start-up that failed before the panel was claimed has no panel to show or keep.
    if (editor->memory.panel_blocks[3] == 0) return;
    editor::program::KeepRecoveryCopyAtExit(*editor);
    if (dump_panel_path.empty()) return;
    std::string error = editor::surface::WritePanelDump(*editor, dump_panel_path);
    if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
  });
  editor::program::InstallHooks(*editor);
  editor::program::StartUp(*editor);
  editor::program::StartRecovery(*editor);
  editor::program::RunMainLoop(*editor, parsed.line.panel_name);
}
