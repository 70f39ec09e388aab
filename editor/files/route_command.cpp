#include "editor/files/route_command.h"

#include <string>
#include <string_view>

#include "editor/editor.h"
#include "editor/shell/field_editor.h"
#include "editor/shell/status_line.h"

namespace editor::files {
namespace {

constexpr std::string_view RoutePrompt = "Defina rota [u:\\rota\\]: ";
constexpr std::string_view RouteRefusedMessage =
    "Rota devera terminar com \"\\\". Tecle [ENTER].\a";

}  // namespace

void RouteCommand(Editor& editor) {
  std::string typed = editor.files.route;
  for (;;) {
    shell::ClearStatusLine(editor);
    shell::Print(editor, RoutePrompt);
    shell::FieldRequest request;
    request.column = static_cast<std::uint8_t>(RoutePrompt.size());
    request.length = RouteMaxChars;
    request.start_text = typed;
    const shell::FieldResult entry = shell::EditField(editor, request);
    if (entry.exit == shell::FieldExit::Esc) return;
    typed = entry.accepted ? entry.text : std::string();
    if (!typed.empty() && typed.back() == '\\') {
      editor.files.route = typed;
      return;
    }
    shell::ClearStatusLine(editor);
    shell::Acknowledge(editor, RouteRefusedMessage);
  }
}

}  // namespace editor::files
