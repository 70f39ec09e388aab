#include "editor/files/file_name_entry.h"

#include <cstdint>

#include "editor/editor.h"
#include "editor/files/full_names.h"
#include "editor/shell/status_line.h"

namespace editor::files {
namespace {

constexpr std::uint8_t NameFieldChars = 24;

}  // namespace

shell::FieldRequest FileNameField(std::string_view prompt, std::string_view pattern) {
  shell::FieldRequest request;
  request.column = static_cast<std::uint8_t>(prompt.size());
  request.length = NameFieldChars;
  request.kind = shell::FieldKind::FileName;
  request.list = shell::FieldList::Directory;
  request.pattern = pattern;
  return request;
}

bool AskFileName(Editor& editor, std::string_view prompt, const shell::FieldRequest& request,
                 std::string_view extension) {
  shell::ClearStatusLine(editor);
  shell::Print(editor, prompt);
  if (!shell::EditField(editor, request).accepted) return false;
  CompleteEnteredName(editor, extension);
  return true;
}

}  // namespace editor::files
