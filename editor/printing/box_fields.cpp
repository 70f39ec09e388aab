/*
 * Edits values that live directly inside a menu box's item texts, so the box is their storage.
 * EditBoxValue runs the field editor over the value's cells and hands an accepted entry to
 * SetBoxValue, which rewrites the characters and reprints them. Both work out the cells from the
 * menu origin, which must still be where the box was drawn.
 */
#include "editor/printing/box_fields.h"

#include <algorithm>

#include "editor/editor.h"
#include "editor/ui/status_line.h"

namespace editor::printing {
namespace {

// The text row and column of the first character of item 1..n of the box at the menu origin,
// as DrawMenuBox lays it out.
std::uint8_t ItemRow(const Editor& editor, std::uint8_t item) {
  // Box coordinates are divided by 8 into text cells: with box_y 2, item 1 is on row 0 + 2 + 1 =
  // 3.
  return static_cast<std::uint8_t>(editor.menu.box_y / 8 + 2 + item);
}
std::uint8_t ItemColumn(const Editor& editor) {
  return static_cast<std::uint8_t>(editor.menu.box_x / 8 + 1);
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string_view BoxValueText(const ui::MenuDescriptor& box, BoxValue value) {
  return {box.items[value.item - 1].data() + value.offset, value.length};
}

void SetBoxValue(Editor& editor, ui::MenuDescriptor& box, BoxValue value, std::string_view text,
                 bool shown) {
  char* at = box.items[value.item - 1].data() + value.offset;
  // Blanking first removes the tail of a longer old value. `text` must therefore not be a view of
  // this same value, or it would be wiped before it is copied.
  std::fill_n(at, value.length, ' ');
  std::transform(text.begin(), text.begin() + std::min<std::size_t>(text.size(), value.length), at,
                 Upper);
  if (!shown || editor.key_reader.SilentPlayback()) return;
  ui::SetCursor(editor, ItemRow(editor, value.item),
                static_cast<std::uint8_t>(ItemColumn(editor) + value.offset));
  ui::Print(editor, std::string_view(at, value.length));
}

ui::FieldResult EditBoxValue(Editor& editor, ui::MenuDescriptor& box, BoxValue value,
                             ui::FieldKind kind, ui::FieldList list, std::string_view pattern) {
  const std::string start(BoxValueText(box, value));
  ui::FieldRequest request;
  request.row = ItemRow(editor, value.item);
  request.column = static_cast<std::uint8_t>(ItemColumn(editor) + value.offset);
  request.length = value.length;
  request.kind = kind;
  request.list = list;
  request.pattern = pattern;
  request.start_text = start;
  ui::FieldResult result = ui::EditField(editor, request);
  if (result.accepted) SetBoxValue(editor, box, value, result.text, true);
  return result;
}

}  // namespace editor::printing
