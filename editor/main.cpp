// MIK2D, the editor. The machine takes its own options; the editor adds one of its own for
// automated runs, --dump-panel FILE, and ignores the rest of its command line.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "editor/help_text.h"
#include "editor/program/install_hooks.h"
#include "editor/program/main_loop.h"
#include "editor/program/recovery.h"
#include "editor/program/startup.h"
#include "editor/surface/panel_dump.h"
#include "editor/ui/machine_mouse.h"
#include "platform/image_file.h"
#include "platform/machine.h"
#include "platform/mouse_driver.h"

int main(int argc, char** argv) {
  platform::AnswerHelpAndVersion(argc, argv, editor::Help);
  std::vector<std::string> args;
  std::unique_ptr<platform::Machine> machine = platform::Machine::Boot(argc, argv, &args);
  std::string dump_panel_path;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] != "--dump-panel") continue;
    if (i + 1 >= args.size() || !platform::ImageFileKindOf(args[i + 1])) {
      std::fprintf(stderr, "mik2d: --dump-panel needs a file name ending in .png or .pbm\n");
      return 2;
    }
    dump_panel_path = args[++i];
  }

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
  editor::program::RunMainLoop(*editor);
}
