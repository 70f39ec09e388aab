#pragma once

#include <ostream>

#include "formats/panel_file.h"
#include "tools/mikpanel/arguments.h"

namespace tools::mikpanel {

// Writes the panel as a PDF at the size it prints: turned a quarter turn clockwise when its
// print side is "S", each pixel MX x MY dots of its configuration's HP x VP (a LaserJet's
// 300 x 300), or --dpi. Returns an empty string when done, otherwise why not; notes (a
// scaled-down page) go to `err`.
std::string ExportPdf(const Command& command, formats::ConstPanelBlocks panel,
                      const formats::PanelReadResult& read, std::ostream& err);

}  // namespace tools::mikpanel
