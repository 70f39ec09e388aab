#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "formats/panel_file.h"
#include "platform/mono_bitmap.h"
#include "tools/mikpanel/arguments.h"
#include "tools/pages/sheet_layout.h"

namespace tools::mikpanel {

// How finely a panel prints: panel pixels per inch across and down as printed, whether the
// print is turned a quarter turn clockwise (print side "S"), and the printer's own finest
// resolution, the higher of its HP and VP (a LaserJet's 300).
struct PrintResolution {
  double dots_per_inch_x = 0;
  double dots_per_inch_y = 0;
  bool turned = false;
  double printer_dots_per_inch = 0;
};

// The resolution a panel with `header` prints at, by its configuration (MIK.CNF of the current
// folder, else the user's, else the editor's home folder's, else the built-in one), MX, MY and
// print side; `dpi`, when given, sets the panel pixels per inch instead.
PrintResolution ResolutionAsPrinted(const formats::PanelHeader& header,
                                    const std::optional<std::pair<double, double>>& dpi);

// The panel's picture as it prints: turned for a sideways print, with its resolution.
struct PrintedPicture {
  platform::MonoBitmap picture;
  PrintResolution resolution;
};
PrintedPicture PictureAsPrinted(const Command& command, formats::ConstPanelBlocks panel,
                                const formats::PanelReadResult& read);

// The printed picture laid on the command's paper, on one page or in tiles; notes a page
// scaled down on `err`. Empty, with `error` set, when the overlap leaves the tiles no room or
// the tiles would be more than pages::MaxSheets.
std::optional<pages::SheetLayout> LayOutPrint(const Command& command,
                                              const pages::PictureMeasure& measure,
                                              std::ostream& err, std::string& error);

// Tiles whose part of `picture` is blank would hold only their crop marks: they are left out,
// but for the first when all are blank, so the document has a page.
void LeaveOutBlankTiles(pages::SheetLayout& layout, const platform::MonoBitmap& picture);

// The measure of a printed picture for the sheet layout: its pixels and their size in points.
pages::PictureMeasure MeasureOf(const PrintedPicture& printed);

// Writes the panel as a PDF at the size it prints: turned a quarter turn clockwise when its
// print side is "S", each pixel MX x MY dots of its configuration's HP x VP (a LaserJet's
// 300 x 300), or --dpi. Returns an empty string when done, otherwise why not; notes (a
// scaled-down page) go to `err`.
std::string ExportPdf(const Command& command, formats::ConstPanelBlocks panel,
                      const formats::PanelReadResult& read, std::ostream& err);

}  // namespace tools::mikpanel
