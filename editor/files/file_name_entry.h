#pragma once

#include <string_view>

#include "editor/ui/field_editor.h"

namespace editor {
struct Editor;
}

// The file-name question the file commands ask on the status line.
namespace editor::files {

// The field for a file name typed after `prompt`, which stands at the status line's left: 24
// characters, F1 listing the files on the route that match `pattern` ("*.PNL").
ui::FieldRequest FileNameField(std::string_view prompt, std::string_view pattern);

// Clears the status line, prints `prompt` and lets the user type a name into `request`; on
// Enter the name is completed with `extension` (".PNL") when it holds no ".". False when the
// entry was abandoned.
bool AskFileName(Editor& editor, std::string_view prompt, const ui::FieldRequest& request,
                 std::string_view extension);

}  // namespace editor::files
