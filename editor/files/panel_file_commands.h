#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "editor/ui/whole_file.h"

namespace editor {
struct Editor;
}

// The editor's panel file commands: the LER PAINEL read, the save, and the file routines
// behind them.
namespace editor::files {

// How the LER PAINEL choice lays the file on the drawing.
enum class PanelReadMode : std::uint8_t {
  Overlay = 1,  // "Sobrepor": the drawing is cleared first
  Mix = 2,      // "Misturar": the file's rows are combined into the drawing by exclusive or
};

// Reads the panel file named by the entered name (route in front unless it holds a ":") into
// the drawing by exclusive or, and its header into the current header; the file's width code
// sets the panel format. A file that cannot be opened shows "Erro na abertura do arquivo.
// Tecle [ENTER]." and returns NotOpened; rows read before a bad record or an early end stay.
enum class PanelFileRead : std::uint8_t {
  NotOpened,
  Whole,      // the file covered every row, or stopped at a bad record count
  EndsEarly,  // the file ended before its last row: the panel is incomplete
};
PanelFileRead ReadPanelFile(Editor& editor);
// What a panel read that ends before the panel's last row shows, and waits for a key.
constexpr std::string_view IncompletePanelMessage =
    "Arquivo de painel incompleto.  Tecle [ENTER].\a";
// A panel file's bytes combined into the panel, as ReadPanelFile does once it has read them:
// its header (and the FORMATAR values it names) and its format become the editor's.
PanelFileRead TakePanelFileBytes(Editor& editor, std::span<const std::uint8_t> bytes);

// Writes the drawing and the current header, its width code set from the panel format, under
// the entered name, after "Arquivo ja existe. Sobrepor (S/N)?" for an existing file. Saved
// clears the drawing-modified flag; on failure the old file under the name stays as it was.
ui::SaveOutcome WritePanelFile(Editor& editor);

// "Ler" for panels: offers to save a modified drawing, asks for the name with the "*.PNL" list
// open at once, clears the drawing for Overlay, reads the file and shows the window again; a
// file that ends before its last row then shows "Arquivo de painel incompleto.  Tecle
// [ENTER]." and waits for a key.
void PanelLoadCommand(Editor& editor, PanelReadMode mode);

// A panel named on the command line, read as "Ler" reads it after the name is entered (the
// offer to save a modified drawing, the name completed with ".PNL" and taken as the panel
// name, the same messages). `name` is a DOS name; one too long for the panel name (24
// characters or more) has its folder made the route, and its file name is read through it.
void ReadNamedPanel(Editor& editor, std::string_view name);

// "Gravar" for panels, also the exit path's save: stores the screen, asks for the name (the
// current panel name to start with) and writes the file.
ui::SaveOutcome PanelSaveCommand(Editor& editor);

}  // namespace editor::files
