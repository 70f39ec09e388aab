#pragma once

#include "editor/ui/whole_file.h"

namespace editor {
struct Editor;
}

// The cut file (.CRT): the cut record written whole, header and rows, in 512-byte blocks.
namespace editor::tools {

// "Ler corte [u:\rota\nome] : ": asks for a name (the directory list of "*.CRT" opens at once;
// ".CRT" is added to a name without ".") and reads the file into the cut buffer. A file whose
// header does not describe a cut the editor can draw is refused with "Corte invalido." and
// the cut is left empty. True when a cut was read.
bool ReadCutFile(Editor& editor);

// The check of a cut file just read into the cut buffer: a file whose header does not describe
// a cut the editor can draw (or that ends before the rows its header names) is refused with
// "Corte invalido." and the cut is left empty. True when the cut is kept.
bool KeepLoadedCut(Editor& editor, const ui::LoadedFile& loaded);

// "Gravar corte [u:\rota\nome] : ": asks for a name, lets the user mark the block to cut
// ("CORTAR:  Defina bloco.") and writes the cut record, 7 + bytes per row x rows bytes rounded
// up to 512. Nothing is written when the name or the block is abandoned.
void WriteCutFile(Editor& editor);

}  // namespace editor::tools
