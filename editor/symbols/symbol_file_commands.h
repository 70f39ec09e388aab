#pragma once

#include "editor/ui/whole_file.h"

namespace editor {
struct Editor;
}

// The symbol file: the used part of the points area, byte for byte, no header.
namespace editor::symbols {

// DISCO Simbolos "Ler": offers to save a changed library first, asks for a name (".PTO" when
// it has no "."; F1 lists "*.PTO" at once) and replaces the library with the file's bytes,
// then checks their format. A file that cannot be opened, or one longer than the points area,
// leaves the library empty.
void SymbolFileReadCommand(Editor& editor);

// What "Ler" does once the file is in the points area: the library takes the bytes placed,
// unless the file was longer than the area ("Arquivo de simbolos maior que 16384 bytes." and
// an empty library), and its format is checked.
void TakeLoadedSymbolFile(Editor& editor, const ui::LoadedFile& loaded);

// DISCO Simbolos "Gravar", and the exit's "Salvar arquivo de SIMBOLOS (S/N)?": asks for a name
// and writes the library to exactly its used length, with the overwrite question. True when
// the file was written; the symbols-modified flag is then cleared.
bool SymbolFileWriteCommand(Editor& editor);

}  // namespace editor::symbols
