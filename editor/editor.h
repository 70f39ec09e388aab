#pragma once

#include "editor/files/disk_state.h"
#include "editor/files/files_state.h"
#include "editor/files/printer_state.h"
#include "editor/history/history_state.h"
#include "editor/printing/printing_state.h"
#include "editor/program/main_loop_state.h"
#include "editor/program/recovery_state.h"
#include "editor/surface/memory_plan_state.h"
#include "editor/surface/surface_state.h"
#include "editor/symbols/symbols_state.h"
#include "editor/text/import_state.h"
#include "editor/text/text_state.h"
#include "editor/tools/cut_state.h"
#include "editor/tools/tools_state.h"
#include "editor/ui/field_editor_state.h"
#include "editor/ui/key_reader_state.h"
#include "editor/ui/list_hooks.h"
#include "editor/ui/list_window_state.h"
#include "editor/ui/mouse_state.h"
#include "editor/ui/paths_state.h"
#include "editor/ui/popup_menu_state.h"

namespace platform {
class Machine;
}

namespace editor {

// The whole editor: the machine it runs on and its state, grouped by subsystem. One object,
// made by the program and passed by reference to every routine; nothing of the editor lives
// anywhere else.
struct Editor {
  explicit Editor(platform::Machine& machine_in) : machine(machine_in) {}
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  platform::Machine& machine;
  // Each member belongs to the folder its type lives in (the owner table in README.md); a
  // folder uses only its own members and those of the folders below it.
  surface::MemoryPlan memory;
  surface::SurfaceState surface;
  ui::PathsState paths;
  ui::KeyReaderState key_reader;
  ui::MouseState mouse;
  ui::FieldState field;
  ui::MenuState menu;
  ui::ListState list;
  ui::ListHooks list_hooks;
  files::FilesState files;
  files::DiskState disk;
  files::PrinterState printer;
  history::HistoryState history;
  tools::ToolsState tools;
  tools::CutState cut;
  text::TextState text;
  text::ImportState text_import;
  symbols::SymbolsState symbols;
  printing::PrintingState printing;
  program::MainLoopState main_loop;
  program::RecoveryState recovery;
};

}  // namespace editor
