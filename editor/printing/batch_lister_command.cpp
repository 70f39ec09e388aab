/*
 * Asks for a panel name on the status line, packs it into a command tail and runs the lister with
 * it on the text screen. A cancelled entry or a name too long for the tail ends the command before
 * the screen is switched.
 */
#include "editor/printing/batch_lister_command.h"

#include "editor/editor.h"
#include "editor/files/full_names.h"
#include "editor/navigation/text_mode_program.h"
#include "editor/ui/field_editor.h"
#include "editor/ui/status_line.h"
#include "platform/program_start.h"

namespace editor::printing {
namespace {

constexpr std::string_view Prompt = "LOTE: Nome painel [u:\\rota\\nome] : ";
constexpr std::uint8_t LineFeed = 0x0A;

}  // namespace

std::optional<std::vector<std::uint8_t>> BatchListerTail(std::string_view full_name) {
  if (full_name.size() > MaxListerNameChars) return std::nullopt;
  std::vector<std::uint8_t> tail;
  // The count covers the name alone, not the blank or the LF: a 12-character name gives 12, a
  // blank, the name and LF, 15 bytes in all.
  tail.push_back(static_cast<std::uint8_t>(full_name.size()));
  tail.push_back(' ');
  tail.insert(tail.end(), full_name.begin(), full_name.end());
  tail.push_back(LineFeed);
  return tail;
}

void BatchListerCommand(Editor& editor) {
  ui::ClearStatusLine(editor);
  ui::Print(editor, Prompt);
  ui::FieldRequest request;
  request.column = static_cast<std::uint8_t>(Prompt.size());
  request.length = 24;
  request.kind = ui::FieldKind::FileName;
  request.pattern = "*.PNL";
  request.open_list_at_once = true;
  if (!ui::EditField(editor, request).accepted) return;
  // Must come before the full name is read below, which takes the entered name from the editor's
  // state.
  files::CompleteEnteredName(editor, ".PNL");
  // A name the tail cannot carry would make MIKLOTE list another file: it is not started.
  const std::optional<std::vector<std::uint8_t>> tail =
      BatchListerTail(files::FullReadName(editor));
  if (!tail) return;

  navigation::RunInTextMode(editor, editor.paths.batch_lister, *tail,
                            platform::ProgramKind::Program);
}

}  // namespace editor::printing
