#pragma once

namespace editor {
struct Editor;
}

namespace editor::printing {

// IMPRIMIR "Lote": the LOTE box (first and last panel, copies, Negrito, Lin/Pag), the ready
// question, the page length unless the panel in memory names a laser configuration, then the
// chain printed. Afterwards the editor holds an empty panel.
void BatchPrintCommand(Editor& editor);

// Prints the chain from the LOTE box's first panel: each panel file is read into the cleared
// drawing, shown in the reduced view and printed in batch mode; the chain follows each
// header's next panel until a header names none or the last panel asked for was printed, and
// runs again for each further copy. A modified drawing is offered for saving first. Stops at
// a file that does not open, a cancelled print or an Esc waiting between panels.
void PrintChain(Editor& editor);

}  // namespace editor::printing
