/*
 * Turns the name in the shared entry field into full DOS names, and sets or completes that name
 * without the user typing. The field must be filled and completed before a full name is asked for.
 * A returned reference shows the new text after the next call of the same function.
 */
#include "editor/files/full_names.h"

#include <algorithm>

#include "editor/editor.h"
#include "editor/ui/whole_file.h"

namespace editor::files {

const std::string& FullReadName(Editor& editor) {
  editor.disk.full_read_name = ui::FullFileName(editor, editor.field.Text());
  return editor.disk.full_read_name;
}

const std::string& FullWriteName(Editor& editor) {
  editor.disk.full_write_name = ui::FullFileName(editor, editor.field.Text());
  return editor.disk.full_write_name;
}

void EnterName(Editor& editor, std::string_view name) {
  editor.field = ui::FieldState{};
  const std::size_t length = std::min(name.size(), editor.field.name.size());
  std::copy_n(name.begin(), length, editor.field.name.begin());
  editor.field.length = static_cast<std::uint8_t>(length);
}

void CompleteEnteredName(Editor& editor, std::string_view extension) {
  ui::FieldState& field = editor.field;
  if (field.Text().find('.') != std::string_view::npos) return;
  // With 80 characters, a name of 76 just takes ".PNL"; one of 77 would need 81.
  if (field.length + extension.size() > field.name.size()) return;
  std::copy(extension.begin(), extension.end(), field.name.begin() + field.length);
  field.length = static_cast<std::uint8_t>(field.length + extension.size());
}

}  // namespace editor::files
