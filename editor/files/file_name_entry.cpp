/*
 * Sets up and runs the file-name question on the status line: one function describes the field,
 * the other prints the prompt, edits and completes the name, which stays in Editor::field for the
 * caller.
 */
#include "editor/files/file_name_entry.h"

#include <cstdint>

#include "editor/editor.h"
#include "editor/files/full_names.h"
#include "editor/ui/status_line.h"

namespace editor::files {
namespace {

constexpr std::uint8_t NameFieldChars = 24;

}  // namespace

ui::FieldRequest FileNameField(std::string_view prompt, std::string_view pattern) {
  ui::FieldRequest request;
  // The field begins right after the prompt's last character, so AskFileName needs the same prompt
  // text.
  request.column = static_cast<std::uint8_t>(prompt.size());
  request.length = NameFieldChars;
  request.kind = ui::FieldKind::FileName;
  request.list = ui::FieldList::Directory;
  request.pattern = pattern;
  return request;
}

bool AskFileName(Editor& editor, std::string_view prompt, const ui::FieldRequest& request,
                 std::string_view extension) {
  ui::ClearStatusLine(editor);
  ui::Print(editor, prompt);
  if (!ui::EditField(editor, request).accepted) return false;
  CompleteEnteredName(editor, extension);
  return true;
}

}  // namespace editor::files
