#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace editor {
struct Editor;
}

// The SIMBOLOS menu's library commands and the checks around the library.
namespace editor::symbols {

constexpr std::string_view LoadSymbolsMessage = "Carregue arquivo de SIMBOLOS. [F5]-Disco.\a";

// With an empty library: shows "Carregue arquivo de SIMBOLOS. [F5]-Disco." on a cleared
// status line, waits for a key and returns true.
bool RefuseEmptyLibrary(Editor& editor);

// SIMBOLOS "Apagar": asks for a name (F1 lists the symbols) and deletes that symbol, or with
// "*" and S every symbol, one deletion per activation; names with "_" or blanks are asked
// again, an unknown name is reported and asked again.
void DeleteSymbolCommand(Editor& editor);

// SIMBOLOS "Listar": the library's names in the list window, 18 a page, with the highlighted
// symbol's preview.
void ListSymbols(Editor& editor);

// The symbol list of a symbol-name field's F1: the name chosen (trailing blanks dropped), or
// nullopt when the library is empty or the list is left without a choice.
std::optional<std::string> PickSymbolName(Editor& editor);

// After a symbol file was read: a library in an older format is refused with "ATENCAO: Arquivo
// precisa ser convertido." and emptied.
void CheckSymbolFileFormat(Editor& editor);

}  // namespace editor::symbols
