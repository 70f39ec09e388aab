/*
 * Serves the delete, list and pick commands of the symbol library and refuses a loaded library
 * that needs converting. The library is the first used_count bytes of the points area, so setting
 * the count to 0 is enough to empty it. The commands first turn away an empty library through
 * RefuseEmptyLibrary. CheckSymbolFileFormat has to run after the count has been set from a file,
 * since it examines that many bytes and may reset the count.
 */
#include "editor/symbols/symbol_commands.h"

#include <algorithm>
#include <cctype>

#include "editor/editor.h"
#include "editor/symbols/symbol_library.h"
#include "editor/ui/field_editor.h"
#include "editor/ui/key_reader.h"
#include "editor/ui/list_window.h"
#include "editor/ui/status_line.h"

namespace editor::symbols {
namespace {

constexpr std::string_view DeletePrompt = "APAGAR: Nome do simbolo:  ";
constexpr std::string_view DeleteAllQuestion = "Apagar TUDO ?  [S]-Confirma.\a";
constexpr std::string_view UnknownSymbolMessage = "Simbolo nao existe. Tecle [ENTER].\a";
constexpr std::string_view ConversionMessage = "ATENCAO: Arquivo precisa ser convertido.\a";
// The prompt is 26 characters long and the field has to start beyond it, so a longer prompt needs
// a larger column.
constexpr std::uint8_t NameFieldColumn = 27;
constexpr std::uint8_t NameFieldChars = 12;

enum class TypedName : std::uint8_t { Refused, DeleteAll, Name };

// Walks the typed characters in order: "_" or a blank refuses the name, "*" asks to delete
// all; letters met before either are upper-cased in place.
TypedName Examine(std::string& text) {
  // The first special character decides: "ab*" becomes "AB*" and asks to delete all, while "a b*"
  // is refused at the blank. An empty text passes as a Name.
  for (char& c : text) {
    if (c == '_' || c == ' ') return TypedName::Refused;
    if (c == '*') return TypedName::DeleteAll;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return TypedName::Name;
}

void EmptyLibrary(Editor& editor) {
  editor.symbols.used_count = 0;
  // An emptied library counts as unmodified, so reading another file does not ask to save it.
  editor.symbols.library_modified = false;
}

// Shows the library's names in the list window; the window's choice, or nullopt when the
// library is empty.
std::optional<std::uint8_t> ShowSymbolList(Editor& editor, ui::ListMode mode) {
  if (RefuseEmptyLibrary(editor)) return std::nullopt;
  ui::ListState& list = editor.list;
  const std::size_t count = CollectSymbolNames(Library(editor), list.names);
  list.count = static_cast<std::uint8_t>(count);
  list.kind = ui::ListKind::Symbols;
  list.page_count = ui::PageCountOf(list.count, list.names_per_page);
  // A library can have bytes in it and still no whole record, which leaves nothing to list.
  if (list.page_count == 0) return std::nullopt;
  // Has to stay alive until the list window returns.
  const ui::ListPreview preview(editor);
  return ui::ListWindow(editor, mode);
}

}  // namespace

bool RefuseEmptyLibrary(Editor& editor) {
  if (editor.symbols.used_count != 0) return false;
  ui::ClearStatusLine(editor);
  ui::Acknowledge(editor, LoadSymbolsMessage);
  return true;
}

void DeleteSymbolCommand(Editor& editor) {
  if (RefuseEmptyLibrary(editor)) return;
  for (;;) {
    ui::ClearStatusLine(editor);
    ui::Print(editor, DeletePrompt);
    ui::FieldRequest request;
    request.column = NameFieldColumn;
    request.length = NameFieldChars;
    request.kind = ui::FieldKind::FileName;
    request.list = ui::FieldList::Symbols;
    ui::FieldResult entry = ui::EditField(editor, request);
    if (!entry.accepted) return;
    const TypedName typed = Examine(entry.text);
    if (typed == TypedName::Refused) continue;
    if (typed == TypedName::DeleteAll) {
      ui::ClearStatusLine(editor);
      ui::Print(editor, DeleteAllQuestion);
      const std::uint8_t answer = platform::KeyChar(ui::ReadKey(editor, ui::KeyMode::Flush));
      // An answer other than S goes back to the name prompt rather than leaving the command.
      if (answer != 'S' && answer != 's') continue;
      EmptyLibrary(editor);
      return;
    }
    // Only the first record of that name is found, so a duplicate survives and takes another
    // activation to delete.
    const std::optional<std::size_t> offset = FindSymbol(Library(editor), entry.text);
    if (!offset) {
      ui::ClearStatusLine(editor);
      ui::Acknowledge(editor, UnknownSymbolMessage);
      continue;
    }
    // The offset was found in Library, which starts at the same byte as PointsArea, so it holds
    // for both.
    editor.symbols.used_count =
        RemoveSymbolRecord(PointsArea(editor), editor.symbols.used_count, *offset);
    // Deleting the last symbol clears the flag, just as deleting all does.
    editor.symbols.library_modified = editor.symbols.used_count != 0;
    return;
  }
}

void ListSymbols(Editor& editor) { ShowSymbolList(editor, ui::ListMode::Browse); }

std::optional<std::string> PickSymbolName(Editor& editor) {
  const std::optional<std::uint8_t> choice = ShowSymbolList(editor, ui::ListMode::Select);
  if (!choice) return std::nullopt;
  const std::optional<ui::ListName> name = ui::ChosenName(editor.list, *choice);
  if (!name) return std::nullopt;
  std::string text(name->begin(), name->end());
  // For an all-blank name find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text
  // is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

void CheckSymbolFileFormat(Editor& editor) {
  if (!NeedsConversion(PointsArea(editor), editor.symbols.used_count)) return;
  ui::ClearStatusLine(editor);
  ui::Acknowledge(editor, ConversionMessage);
  editor.symbols.used_count = 0;
}

}  // namespace editor::symbols
