#pragma once

#include <string_view>

#include "editor/printing/box_fields.h"

namespace editor {
struct Editor;
}

// Where the FORMATAR and LOTE boxes keep their values, and the edit of a value whose F1 list
// opens beside the box.
namespace editor::printing {

namespace formatar_values {
constexpr BoxValue Configuration{2, 1, 12};  // "Nome Config:"
constexpr BoxValue PrintSide{3, 11, 1};      // " Imp. Lado:N "
constexpr BoxValue Mx{4, 4, 2};              // " MX=1        "
constexpr BoxValue My{5, 4, 2};              // " MY=1        "
constexpr BoxValue NextPanel{7, 1, 12};      // "Proximo PNL:"
}  // namespace formatar_values

namespace lote_values {
constexpr BoxValue FirstPanel{2, 1, 12};  // "PNL inicial:"
constexpr BoxValue LastPanel{4, 1, 12};   // "PNL final:"
constexpr BoxValue Copies{5, 10, 2};      // " N.copias:1  "
constexpr BoxValue Bold{6, 10, 1};        // " Negrito: N  "
constexpr BoxValue PageLength{7, 10, 2};  // " Lin/Pag: 66 "
}  // namespace lote_values

// The PAINEL box's Lin/Pag, which the LOTE box's copies its value into.
constexpr BoxValue PanelBoxPageLength{3, 10, 2};

// Edits `value` of the box drawn at the menu origin as EditBoxValue does, as a file-name field
// whose F1 list (`list`, with `pattern` for a directory) opens beside the box: at (68, 42)
// with 12 names a page while the field is open; (4, 2) and 18 names are put back afterwards,
// also when a restart leaves the field.
ui::FieldResult EditListedBoxValue(Editor& editor, ui::MenuDescriptor& box, BoxValue value,
                                   ui::FieldList list, std::string_view pattern = "*.PNL");

}  // namespace editor::printing
