#include "editor/printing/page_format_box.h"

#include <string>

#include "editor/editor.h"

namespace editor::printing {
namespace {

constexpr std::int16_t ListBoxX = 68;
constexpr std::int16_t ListBoxY = 42;
constexpr std::uint8_t ListNamesPerPage = 12;
constexpr std::int16_t MenuBoxX = 4;
constexpr std::int16_t MenuBoxY = 2;

// Moves the list window beside the box for as long as it lives.
class ListBesideBox {
 public:
  explicit ListBesideBox(Editor& editor) : editor_(editor) {
    editor.menu.box_x = ListBoxX;
    editor.menu.box_y = ListBoxY;
    editor.list.names_per_page = ListNamesPerPage;
  }
  ~ListBesideBox() {
    editor_.menu.box_x = MenuBoxX;
    editor_.menu.box_y = MenuBoxY;
    editor_.list.names_per_page = ui::DefaultNamesPerPage;
  }
  ListBesideBox(const ListBesideBox&) = delete;
  ListBesideBox& operator=(const ListBesideBox&) = delete;

 private:
  Editor& editor_;
};

}  // namespace

ui::FieldResult EditListedBoxValue(Editor& editor, ui::MenuDescriptor& box, BoxValue value,
                                   ui::FieldList list, std::string_view pattern) {
  const std::string start(BoxValueText(box, value));
  ui::FieldRequest request;
  // The text cell of the value in the box at the menu origin, as DrawMenuBox lays it out.
  request.row = static_cast<std::uint8_t>(editor.menu.box_y / 8 + 2 + value.item);
  request.column = static_cast<std::uint8_t>(editor.menu.box_x / 8 + 1 + value.offset);
  request.length = value.length;
  request.kind = ui::FieldKind::FileName;
  request.list = list;
  request.pattern = pattern;
  request.start_text = start;
  ui::FieldResult result;
  {
    const ListBesideBox beside(editor);
    result = ui::EditField(editor, request);
  }
  if (result.accepted) SetBoxValue(editor, box, value, result.text, true);
  return result;
}

}  // namespace editor::printing
