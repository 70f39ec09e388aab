#pragma once

#include <ostream>
#include <string>

#include "formats/panel_file.h"
#include "tools/mikpanel/arguments.h"

namespace tools::mikpanel {

// The drawing kinds a panel's ink is traced into, by the output's name ending.
enum class VectorKind { Svg, Dxf, Pdf };

// Traces the panel's ink as it prints (turned for a sideways print) and writes it as an SVG or
// DXF drawing at the size it prints, or as a PDF laid on paper as the PDF export lays the
// pixels. Returns an empty string when done, otherwise why not; notes go to `err`.
std::string ExportVector(const Command& command, VectorKind kind, formats::ConstPanelBlocks panel,
                         const formats::PanelReadResult& read, std::ostream& err);

}  // namespace tools::mikpanel
