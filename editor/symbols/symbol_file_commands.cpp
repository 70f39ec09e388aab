/*
 * Reads the symbol library from a file and writes it back. Reading goes straight into the points
 * area, over the library held there, so the question about unsaved changes has to come before the
 * load. TakeLoadedSymbolFile then turns the outcome of the load into used_count, which alone says
 * how much of the area is library.
 */
#include "editor/symbols/symbol_file_commands.h"

#include <algorithm>
#include <string_view>

#include "editor/editor.h"
#include "editor/files/file_name_entry.h"
#include "editor/files/full_names.h"
#include "editor/symbols/symbol_commands.h"
#include "editor/symbols/symbol_library.h"
#include "editor/ui/field_editor.h"
#include "editor/ui/status_line.h"
#include "editor/ui/whole_file.h"

namespace editor::symbols {
namespace {

constexpr std::string_view SaveQuestion = "Salvar arquivo de SIMBOLOS (S/N)?\a";
constexpr std::string_view ReadPrompt = "Ler simbolos [u:\\rota\\nome] : ";
constexpr std::string_view WritePrompt = "Gravar simbolos [u:\\rota\\nome] : ";
// Ours: the points area holds 16,384 bytes and a longer file is not taken in part.
constexpr std::string_view TooLongMessage =
    "Arquivo de simbolos maior que 16384 bytes. Tecle [ENTER].\a";
constexpr std::string_view SymbolPattern = "*.PTO";
constexpr std::string_view SymbolExtension = ".PTO";

bool AskSymbolFileName(Editor& editor, std::string_view prompt, bool open_list_at_once) {
  ui::FieldRequest request = files::FileNameField(prompt, SymbolPattern);
  request.open_list_at_once = open_list_at_once;
  return files::AskFileName(editor, prompt, request, SymbolExtension);
}

void RememberFileName(Editor& editor) {
  std::array<char, SymbolFileNameChars>& name = editor.symbols.file_name;
  // Blanks first, so a short name leaves no tail of an earlier, longer one; a name longer than the
  // field is cut.
  name.fill(' ');
  const std::string_view entered = editor.field.Text();
  std::copy_n(entered.begin(), std::min(entered.size(), name.size()), name.begin());
}

}  // namespace

void SymbolFileReadCommand(Editor& editor) {
  if (editor.symbols.library_modified) {
    if (ui::AskYesNo(editor, SaveQuestion)) SymbolFileWriteCommand(editor);
    editor.symbols.library_modified = false;
  }
  // Leaving the name field keeps the present library, as nothing has been loaded yet.
  if (!AskSymbolFileName(editor, ReadPrompt, true)) return;
  RememberFileName(editor);
  const ui::LoadedFile loaded =
      ui::LoadWholeFile(editor, editor.field.Text(), PointsArea(editor), ui::Quietness::Normal);
  TakeLoadedSymbolFile(editor, loaded);
}

void TakeLoadedSymbolFile(Editor& editor, const ui::LoadedFile& loaded) {
  editor.symbols.library_modified = false;
  if (loaded.too_long) {
    // Whatever the load put in the area is disowned by the zero count.
    editor.symbols.used_count = 0;
    ui::ClearStatusLine(editor);
    ui::Acknowledge(editor, TooLongMessage);
    return;
  }
  // The area's 16,384 bytes fit the 16-bit count. It must be set before the format check, which
  // uses it to tell whether there is a marker to examine.
  editor.symbols.used_count = static_cast<std::uint16_t>(loaded.placed);
  CheckSymbolFileFormat(editor);
}

bool SymbolFileWriteCommand(Editor& editor) {
  // False covers both a name not given and a failed write; in either case the modified flag stays
  // as it was.
  if (!AskSymbolFileName(editor, WritePrompt, false)) return false;
  if (!ui::WriteBlockFile(editor, editor.field.Text(), PointsArea(editor),
                          editor.symbols.used_count, ui::WrittenLength::Exact)) {
    return false;
  }
  editor.symbols.library_modified = false;
  return true;
}

}  // namespace editor::symbols
