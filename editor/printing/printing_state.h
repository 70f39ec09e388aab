#pragma once

#include <cstdint>

#include "editor/ui/menu_descriptors.h"

namespace editor::printing {

constexpr std::uint8_t DefaultPageLength = 66;

// Printing's settings: the dialogs whose item texts hold their values, and the page length the
// printer was last told.
struct PrintingState {
  ui::MenuDescriptor panel_box = ui::menus::PanelPrinting;  // Salta Pg, Negrito, Lin/Pag
  ui::MenuDescriptor lote_box = ui::menus::Lote;
  std::uint8_t page_length_sent = DefaultPageLength;
  // The user cancelled a print of this job with Esc: how its print command ends is no failure.
  bool job_cancelled = false;
};

}  // namespace editor::printing
