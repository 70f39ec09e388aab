/*
 * Asks for an accent parameter file, reads up to 16,000 bytes of it into the editor's scratch area
 * and parses them into the accent table. The route is empty just during the name entry and is back
 * before the name is completed. An entry that is not accepted ends the command before a name is
 * remembered; a file that does not open ends it before the table is touched.
 */
#include "editor/files/parameters_command.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "editor/editor.h"
#include "editor/files/accent_parameters.h"
#include "editor/files/area_reader.h"
#include "editor/files/full_names.h"
#include "editor/ui/field_editor.h"
#include "editor/ui/status_line.h"
#include "platform/dos_files.h"
#include "platform/machine.h"

namespace editor::files {
namespace {

constexpr std::string_view Prompt = "LER PAR:  Arquivo texto: ";
constexpr std::string_view MissingMessage = "Nao existe arquivo de parametros.\a";
constexpr std::string_view ParameterPattern = "*.PAR";
constexpr std::string_view ParameterExtension = ".PAR";
constexpr std::size_t ParameterTextBytes = 16000;

// Puts the route back however the entry ends, a restart unwinding through it included.
class RouteSetAside {
 public:
  explicit RouteSetAside(Editor& editor) : editor_(editor), route_(editor.paths.route) {
    editor_.paths.route.clear();
  }
  // Puts back the saved copy, so a route set during the entry is lost.
  ~RouteSetAside() { editor_.paths.route = route_; }
  RouteSetAside(const RouteSetAside&) = delete;
  RouteSetAside& operator=(const RouteSetAside&) = delete;

 private:
  Editor& editor_;
  std::string route_;
};

bool AskParameterName(Editor& editor) {
  RouteSetAside aside(editor);
  ui::ClearStatusLine(editor);
  ui::Print(editor, Prompt);
  const std::array<char, ParameterNameChars>& remembered = editor.files.parameter_name;
  std::string start(remembered.begin(), remembered.end());
  // Drops the trailing blanks of the stored name. For an all-blank name find_last_not_of returns
  // npos, and npos + 1 wraps to 0, so the whole string is erased.
  start.erase(start.find_last_not_of(' ') + 1);
  ui::FieldRequest request;
  request.column = static_cast<std::uint8_t>(Prompt.size());
  request.length = ParameterNameChars;
  request.kind = ui::FieldKind::FileName;
  request.pattern = ParameterPattern;
  request.prefix = ui::ListPrefix::HomeDirectory;
  request.open_list_at_once = true;
  request.start_text = start;
  return ui::EditField(editor, request).accepted;
}

}  // namespace

void ParametersCommand(Editor& editor) {
  if (!AskParameterName(editor)) return;
  CompleteEnteredName(editor, ParameterExtension);
  const std::string_view entered = editor.field.Text();
  std::array<char, ParameterNameChars>& remembered = editor.files.parameter_name;
  // Blanks go in first so that a shorter name leaves no tail of a longer one. The name is kept
  // even if the file then fails to open.
  remembered.fill(' ');
  std::copy_n(entered.begin(), std::min(entered.size(), remembered.size()), remembered.begin());

  std::string name(entered);
  if (name.find(':') == std::string::npos) name = editor.paths.home_directory + name;
  // The text goes through the scratch area, as far as its first 16,000 bytes hold it.
  const std::span<std::uint8_t> text = std::span(editor.surface.scratch).first(ParameterTextBytes);
  const AreaRead read = ReadFileIntoArea(editor.machine.files(), name, text);
  if (!read.opened()) {
    ui::ClearStatusLine(editor);
    ui::Acknowledge(editor, MissingMessage);
    return;
  }
  // Parses just the bytes read; the scratch area beyond them is not part of the file.
  ParseAccentParameters(text.first(read.bytes), editor.files.accent_table);
}

}  // namespace editor::files
