#include "editor/symbols/symbol_commands.h"

#include <algorithm>
#include <cctype>

#include "editor/editor.h"
#include "editor/shell/field_editor.h"
#include "editor/shell/key_reader.h"
#include "editor/shell/list_window.h"
#include "editor/shell/status_line.h"
#include "editor/symbols/symbol_library.h"
#include "editor/symbols/symbol_preview.h"

namespace editor::symbols {
namespace {

constexpr std::string_view DeletePrompt = "APAGAR: Nome do simbolo:  ";
constexpr std::string_view DeleteAllQuestion = "Apagar TUDO ?  [S]-Confirma.\a";
constexpr std::string_view UnknownSymbolMessage = "Simbolo nao existe. Tecle [ENTER].\a";
constexpr std::string_view ConversionMessage = "ATENCAO: Arquivo precisa ser convertido.\a";
constexpr std::uint8_t NameFieldColumn = 27;
constexpr std::uint8_t NameFieldChars = 12;

enum class TypedName : std::uint8_t { Refused, DeleteAll, Name };

// Walks the typed characters in order: "_" or a blank refuses the name, "*" asks to delete
// all; letters met before either are upper-cased in place.
TypedName Examine(std::string& text) {
  for (char& c : text) {
    if (c == '_' || c == ' ') return TypedName::Refused;
    if (c == '*') return TypedName::DeleteAll;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return TypedName::Name;
}

void EmptyLibrary(Editor& editor) {
  editor.symbols.used_count = 0;
  editor.shell.symbols_modified = false;
}

// Shows the library's names in the list window; the window's choice, or nullopt when the
// library is empty.
std::optional<std::uint8_t> ShowSymbolList(Editor& editor, shell::ListMode mode) {
  if (RefuseEmptyLibrary(editor)) return std::nullopt;
  shell::ListState& list = editor.list;
  const std::size_t count = CollectSymbolNames(Library(editor), list.names);
  list.count = static_cast<std::uint8_t>(count);
  list.kind = shell::ListKind::Symbols;
  list.page_count = shell::PageCountOf(list.count, list.names_per_page);
  if (list.page_count == 0) return std::nullopt;
  const SymbolPreview preview(editor);
  return shell::ListWindow(editor, mode);
}

}  // namespace

bool RefuseEmptyLibrary(Editor& editor) {
  if (editor.symbols.used_count != 0) return false;
  shell::ClearStatusLine(editor);
  shell::Acknowledge(editor, LoadSymbolsMessage);
  return true;
}

void DeleteSymbolCommand(Editor& editor) {
  if (RefuseEmptyLibrary(editor)) return;
  for (;;) {
    shell::ClearStatusLine(editor);
    shell::Print(editor, DeletePrompt);
    shell::FieldRequest request;
    request.column = NameFieldColumn;
    request.length = NameFieldChars;
    request.kind = shell::FieldKind::FileName;
    request.list = shell::FieldList::Symbols;
    shell::FieldResult entry = shell::EditField(editor, request);
    if (!entry.accepted) return;
    const TypedName typed = Examine(entry.text);
    if (typed == TypedName::Refused) continue;
    if (typed == TypedName::DeleteAll) {
      shell::ClearStatusLine(editor);
      shell::Print(editor, DeleteAllQuestion);
      const std::uint8_t answer = platform::KeyChar(shell::ReadKey(editor, shell::KeyMode::Flush));
      if (answer != 'S' && answer != 's') continue;
      EmptyLibrary(editor);
      return;
    }
    const std::optional<std::size_t> offset = FindSymbol(Library(editor), entry.text);
    if (!offset) {
      shell::ClearStatusLine(editor);
      shell::Acknowledge(editor, UnknownSymbolMessage);
      continue;
    }
    editor.symbols.used_count =
        RemoveSymbolRecord(PointsArea(editor), editor.symbols.used_count, *offset);
    editor.shell.symbols_modified = editor.symbols.used_count != 0;
    return;
  }
}

void ListSymbols(Editor& editor) { ShowSymbolList(editor, shell::ListMode::Browse); }

std::optional<std::string> PickSymbolName(Editor& editor) {
  const std::optional<std::uint8_t> choice = ShowSymbolList(editor, shell::ListMode::Select);
  if (!choice) return std::nullopt;
  const std::optional<shell::ListName> name = shell::ChosenName(editor.list, *choice);
  if (!name) return std::nullopt;
  std::string text(name->begin(), name->end());
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

void CheckSymbolFileFormat(Editor& editor) {
  if (!NeedsConversion(PointsArea(editor), editor.symbols.used_count)) return;
  shell::ClearStatusLine(editor);
  shell::Acknowledge(editor, ConversionMessage);
  editor.symbols.used_count = 0;
}

}  // namespace editor::symbols
