#pragma once

#include "editor/ui/menu_descriptors.h"
#include "formats/print_parameters.h"

namespace editor::files {

// The active printer configuration as reading a panel header leaves it: its numeric parameters
// and the CONFIGURAR field box, whose items 1..6 are its six field texts being shown or edited.
struct PrinterState {
  formats::PrintParameters parameters;
  ui::MenuDescriptor field_menu = ui::menus::ConfigurationFields;
};

}  // namespace editor::files
