#pragma once

#include <cstdint>

#include "editor/ui/field_editor.h"
#include "editor/ui/menu_descriptors.h"

namespace editor {
struct Editor;
}

// The printing dialogs edit their values in place, in the item texts of their boxes.
namespace editor::printing {

// Where an item's value starts within its 13-character text, and how long it is.
struct BoxValue {
  std::uint8_t item = 1;  // 1-based
  std::uint8_t offset = 0;
  std::uint8_t length = 1;
};

// Opens a field over the value of `value` in the box drawn at the menu origin, pre-filled with
// the value's text. An accepted entry replaces the value: blanked to its length, then the
// entered text with a..z made upper case.
ui::FieldResult EditBoxValue(Editor& editor, ui::MenuDescriptor& box, BoxValue value,
                             ui::FieldKind kind = ui::FieldKind::Plain,
                             ui::FieldList list = ui::FieldList::Directory,
                             std::string_view pattern = "*.*");

// Writes `text` (cut or blank-padded to the value's length) into the value and shows it in the
// box when the box is on the screen.
void SetBoxValue(Editor& editor, ui::MenuDescriptor& box, BoxValue value, std::string_view text,
                 bool shown);

// The value's characters.
std::string_view BoxValueText(const ui::MenuDescriptor& box, BoxValue value);

}  // namespace editor::printing
