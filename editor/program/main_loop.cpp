#include "editor/program/main_loop.h"

#include <string_view>

#include "editor/editor.h"
#include "editor/files/clear_panel.h"
#include "editor/files/panel_file_commands.h"
#include "editor/history/undo_keys.h"
#include "editor/navigation/common_keys.h"
#include "editor/program/exit_sequence.h"
#include "editor/program/main_keys.h"
#include "editor/program/menu_tree.h"
#include "editor/program/recovery.h"
#include "editor/program/state_reset.h"
#include "editor/ui/help_pages.h"
#include "editor/ui/help_window.h"
#include "editor/ui/key_reader.h"
#include "editor/ui/macro_commands.h"
#include "editor/ui/mouse.h"
#include "editor/ui/restart.h"
#include "editor/ui/status_line.h"
#include "platform/machine.h"
#include "platform/program_location.h"
#include "platform/video_bios.h"

namespace editor::program {
namespace {

constexpr std::string_view PressAnyKey =
    "                    Pressione qualquer tecla para continuar                    ";
static_assert(PressAnyKey.size() == 79);
constexpr std::string_view MainStatusText =
    "MIK2D [F2]Tela [F3]Painel [F4]Simbolo [F5]Disco [F6]Imprimir";
constexpr surface::ScreenPoint CursorHome{320, 96};

// Start-up's last steps, after the handlers are in place.
void FinishStartUp(Editor& editor) {
  ui::SetCursor(editor, ui::StatusRow, 0);
  ui::Print(editor, PressAnyKey);
  ui::ReadKey(editor,
              ui::KeyMode::Flush);  // keys typed during the start-up picture are thrown away
  files::ClearPanel(editor);
  editor.surface.window = {0, 0};
  editor.surface.cursor.target = CursorHome;
  editor.surface.cursor.drawn = CursorHome;
}

void ShowMainStatus(Editor& editor) {
  ui::ClearStatusLine(editor);
  UpdatePanelNameDisplay(editor);
  ui::Print(editor, MainStatusText);
}

enum class Continue { ShowStatus, ReadKey };

// A recording and its playback start from the same state: the window at the panel's top-left
// corner, the cursor in the middle and every setting reset (the main loop's outer entry).
void StartMacroRun(Editor& editor) {
  editor.surface.window = {0, 0};
  editor.surface.cursor.target = CursorHome;
  editor.surface.cursor.drawn = CursorHome;
  ResetState(editor);
}

Continue Dispatch(Editor& editor, platform::KeyWord key) {
  switch (ClassifyMainKey(key)) {
    case MainKeyAction::Exit:
      ExitSequence(editor);
      return Continue::ShowStatus;
    case MainKeyAction::NextColour:
      // In mode 6 the palette's colour id 0 is the ink.
      editor.main_loop.colour = static_cast<std::uint8_t>((editor.main_loop.colour + 1) & 0x0F);
      editor.machine.video().SetColourPalette(0, editor.main_loop.colour);
      return Continue::ShowStatus;
    case MainKeyAction::Ignore:
      return Continue::ReadKey;
    case MainKeyAction::CommonKeys:
      navigation::CommonKeys(editor, key);
      return Continue::ReadKey;
    case MainKeyAction::Help:
      ui::ShowHelp(editor, ui::help_page::MainLoop);
      return Continue::ReadKey;
    case MainKeyAction::Menu:
      OpenMainMenu(editor, key);
      return Continue::ShowStatus;
    case MainKeyAction::TopMenu:
      TopMenu(editor);
      return Continue::ShowStatus;
    case MainKeyAction::MacroRecord:
      if (ui::ToggleMacroRecording(editor)) StartMacroRun(editor);
      return Continue::ShowStatus;
    case MainKeyAction::MacroPlay:
      if (ui::PlayMacroFile(editor, ui::Playback::Shown)) {
        files::ClearPanel(editor);
        StartMacroRun(editor);
      }
      return Continue::ShowStatus;
    case MainKeyAction::MacroPlaySilent:
      if (ui::PlayMacroFile(editor, ui::Playback::Silent)) {
        ui::ClearStatusPixels(editor);
        files::ClearPanel(editor);
        StartMacroRun(editor);
      }
      return Continue::ShowStatus;
    case MainKeyAction::MouseMenu:
      ui::MouseMenu(editor);
      return Continue::ShowStatus;
    case MainKeyAction::UndoRedo:
      history::ServeUndoKey(editor, key);
      return Continue::ShowStatus;  // the panel name may have changed with the drawing
  }
  return Continue::ReadKey;
}

// Main loop steps 2 and 3, from the outer entry until a restart. A restart asked for by the
// window's close button first puts back the drawing as it was at the last wait between figures
// (the restart's state reset forgot its name and format, and figures a tool left on the screen
// were never stored), then goes to the exit sequence, as Esc would.
void RunTurns(Editor& editor, bool leave_requested) {
  if (leave_requested) history::RestoreLastDrawing(editor);
  Continue next = Continue::ShowStatus;
  for (;;) {
    if (next == Continue::ShowStatus) ShowMainStatus(editor);
    if (leave_requested) {
      leave_requested = false;
      ExitSequence(editor);
      next = Continue::ShowStatus;
      continue;
    }
    editor.key_reader.mouse_key = platform::keys::AltF1;
    history::NoteChange(editor);
    next = Dispatch(editor, ui::ReadKey(editor, ui::KeyMode::Normal));
  }
}

}  // namespace

void RunMainLoop(Editor& editor, std::string_view start_panel) {
  bool starting = true;
  bool leave_requested = false;
  for (;;) {
    try {
      const bool first_turn = starting;
      if (starting) {
        starting = false;
        FinishStartUp(editor);
      }
      ResetState(editor);
      if (first_turn) {
        OfferRecovery(editor);
        if (!start_panel.empty()) {
          files::ReadNamedPanel(
              editor, platform::DosFormOfHostFile(editor.machine.files(), start_panel));
        }
      }
      RunTurns(editor, leave_requested);
    } catch (const ui::Restart& restart) {
      leave_requested = restart.leave_requested;
    }
  }
}

}  // namespace editor::program
