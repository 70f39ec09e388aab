#pragma once

#include <string>
#include <string_view>

namespace editor {
struct Editor;
}

// The DOS names of the file commands, built from the name just entered (Editor::field).
namespace editor::files {

// The entered name as typed when it holds a ":" anywhere, otherwise with the route in front,
// kept in its own buffer (Editor::disk.full_read_name) for the file about to be read.
const std::string& FullReadName(Editor& editor);

// The same for the file about to be written, in a buffer of its own
// (Editor::disk.full_write_name).
const std::string& FullWriteName(Editor& editor);

// Sets the current file-name field to `name` (its first 80 characters), as if it had just
// been entered.
void EnterName(Editor& editor, std::string_view name);

// Appends `extension` (".PNL") to the entered name in the current file-name field when the
// name holds no "." anywhere. A name that would pass the field's 80 characters stays as it is.
void CompleteEnteredName(Editor& editor, std::string_view extension);

}  // namespace editor::files
