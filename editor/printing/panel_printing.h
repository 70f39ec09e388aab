#pragma once

#include "editor/printing/print_stream.h"

namespace editor {
struct Editor;
}

namespace editor::printing {

// Sends the panel in memory to printer 0 with the active configuration: LaserJet raster rows
// for an "HP-LASERJET" configuration, bit-image lines otherwise. Single-panel mode shows the
// cancel hint and asks before each further strip; batch mode asks nothing. Esc waiting after a
// line cancels, and so does a printer failure given up at its error message (Cancelled). Salta Pg
// and Negrito come from the PAINEL box, or from the LOTE box in batch mode.
PrintResult PrintPanel(Editor& editor, PrintMode mode);

// Sends ESC "C" n when the page length n of the PAINEL box differs from the one last sent.
// False when the printer failed and the user gave it up: then nothing is to be printed.
bool SendPageLength(Editor& editor);

// At start-up and after every restart: the printer is taken to hold the default page length
// again, and the configuration the panel names is applied.
void ResetPrintingState(Editor& editor);

// Ends a print command's job: the printer device is closed, so a print command device finishes
// its job; the next byte opens the device again. A print command that could not start or ended
// with a failure is told on the status line, and a key awaited, unless the user cancelled a
// print of the job with Esc.
void EndPrintJob(Editor& editor);

// IMPRIMIR "Painel": the PAINEL box, the ready question, then the print.
void PanelPrintCommand(Editor& editor);

}  // namespace editor::printing
