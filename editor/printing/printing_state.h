#pragma once

#include <cstdint>

#include "editor/files/print_parameters.h"
#include "editor/ui/menu_descriptors.h"

namespace editor::printing {

constexpr std::uint8_t DefaultPageLength = 66;

// Printing's settings: the numeric parameters of the active configuration, the dialogs whose
// item texts hold their values, and the page length the printer was last told.
struct PrintingState {
  files::PrintParameters parameters;
  // The CONFIGURAR field box: items 1..6 are the six field texts being shown or edited.
  ui::MenuDescriptor field_menu = ui::menus::ConfigurationFields;
  ui::MenuDescriptor panel_box = ui::menus::PanelPrinting;  // Salta Pg, Negrito, Lin/Pag
  ui::MenuDescriptor lote_box = ui::menus::Lote;
  std::uint8_t page_length_sent = DefaultPageLength;
  // The user cancelled a print of this job with Esc: how its print command ends is no failure.
  bool job_cancelled = false;
};

}  // namespace editor::printing
