/*
 * Asks for the route in a loop until an entry ends with a backslash or Esc leaves. The text being
 * edited has its own variable, and the route is written once the entry has passed the test.
 */
#include "editor/files/route_command.h"

#include <string>
#include <string_view>

#include "editor/editor.h"
#include "editor/ui/field_editor.h"
#include "editor/ui/status_line.h"

namespace editor::files {
namespace {

constexpr std::string_view RoutePrompt = "Defina rota [u:\\rota\\]: ";
constexpr std::string_view RouteRefusedMessage =
    "Rota devera terminar com \"\\\". Tecle [ENTER].\a";

}  // namespace

void RouteCommand(Editor& editor) {
  std::string typed = editor.paths.route;
  for (;;) {
    ui::ClearStatusLine(editor);
    ui::Print(editor, RoutePrompt);
    ui::FieldRequest request;
    request.column = static_cast<std::uint8_t>(RoutePrompt.size());
    request.length = RouteMaxChars;
    request.start_text = typed;
    const ui::FieldResult entry = ui::EditField(editor, request);
    if (entry.exit == ui::FieldExit::Esc) return;
    // An entry neither accepted nor left by Esc counts as empty, so it is refused below.
    typed = entry.accepted ? entry.text : std::string();
    // "A:\DES\" passes; "A:\DES" is refused and comes back as the start text. The empty test comes
    // first because back() needs a character.
    if (!typed.empty() && typed.back() == '\\') {
      editor.paths.route = typed;
      return;
    }
    ui::ClearStatusLine(editor);
    ui::Acknowledge(editor, RouteRefusedMessage);
  }
}

}  // namespace editor::files
