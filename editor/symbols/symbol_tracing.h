#pragma once

#include "editor/symbols/symbols_state.h"

namespace editor {
struct Editor;
}

// Stored symbols traced onto the drawing: onto the screen at their natural place or into boxes
// marked on it, or into the panel through boxes marked on the reduced view.
namespace editor::symbols {

// Asks for the symbol name or pattern on the status line (F1 lists the symbols with their
// preview); 0 with the upper-cased text kept as the tracing name, 1 after Esc or an empty
// field. A text with a blank or "_" is asked again. The current line style becomes the general
// style.
int AskTracingName(Editor& editor);

// Prints "[F2]Novo [F3]Repete [F4]Apaga [F5]Linha [F6]Modo" on a cleared status line.
void ShowTracingKeys(Editor& editor);

// TELA "Simbolos" (fit mode: the remembered one) and SIMBOLOS "Tracar" (Natural): in natural
// size the symbols are drawn once where they were defined; otherwise into box after box until
// Esc. An empty library is refused with "Carregue arquivo de SIMBOLOS. [F5]-Disco.". Both
// tracing commands draw in the general style, a remembered arrow style becoming Media.
void TraceSymbolsCommand(Editor& editor, FitMode mode);

// PAINEL "Simbolos": boxes marked on the reduced view, each four times its size in the panel,
// receive the symbols at full resolution until Esc. The cursor step becomes 20 x 10.
void TraceSymbolsOnPanelCommand(Editor& editor);

}  // namespace editor::symbols
