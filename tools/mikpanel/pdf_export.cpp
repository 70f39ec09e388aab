/*
 * Turns a panel into PDF pages at the size it prints. ExportPdf has PictureAsPrinted make the
 * bitmap and find its dots per inch, from the header and the printer configuration or from --dpi;
 * MeasureOf restates a pixel in points and LayOutPrint places the picture on sheets.
 * LeaveOutBlankTiles must run before the pages are written, since each sheet left in the layout
 * becomes a page. Parts of the picture are counted in pixels and places on the sheet in points, so
 * the layout's scale has to be applied wherever the two meet.
 */
#include "tools/mikpanel/pdf_export.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <utility>
#include <vector>

#include "formats/panel_header.h"
#include "formats/panel_picture.h"
#include "formats/print_parameters.h"
#include "platform/host_file.h"
#include "tools/pages/configuration_lookup.h"
#include "tools/pages/output_file.h"
#include "tools/pages/pdf_document.h"
#include "tools/pages/picture_part.h"
#include "tools/pages/sheet_layout.h"

namespace tools::mikpanel {
namespace {

namespace fs = std::filesystem;
namespace header_field = formats::header_field;

constexpr double MarginMm = 10;
// A point is 1/72 inch and an inch 25.4 mm, so the 10 mm margin becomes about 28.35 points.
constexpr double PointsPerMm = 72 / 25.4;
// A LaserJet prints every panel pixel as MX x MY of its 300-dot-per-inch dots.
constexpr double LaserDotsPerInch = 300;

// The view points into `header`, so it must not outlive it, and `at` + `n` must stay within the
// header: neither is checked here.
std::string_view HeaderChars(const formats::PanelHeader& header, std::size_t at, std::size_t n) {
  return {reinterpret_cast<const char*>(header.data()) + at, n};
}

// A quarter turn clockwise, as a sideways print lays the panel: the bottom row comes first.
platform::MonoBitmap TurnedClockwise(const platform::MonoBitmap& picture) {
  platform::MonoBitmap turned = platform::MonoBitmap::Blank(picture.height, picture.width);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Row 0 goes to the last column. In a picture 3 wide and 2 high, the pixel at (2, 0) lands
      // at (1, 2) of the turned one, which is 2 wide and 3 high.
      if (picture.Get(x, y)) turned.Set(picture.height - 1 - y, x, true);
    }
  }
  return turned;
}

// The configuration the editor would print the panel with: from MIK.CNF of the current folder,
// else the user's own, else the one in the editor's home folder, else the built-in one.
pages::NamedConfiguration PanelConfiguration(const formats::PanelHeader& header, int mx, int my) {
  // With an error code current_path does not throw: when the folder cannot be told, an empty path
  // is passed on.
  std::error_code error;
  const pages::LoadedConfigurations loaded =
      pages::LoadEditorConfigurations({fs::current_path(error)});
  return pages::ConfigurationForPanel(
      loaded.area, HeaderChars(header, header_field::Configuration, header_field::NameBytes), mx,
      my);
}

// Whether any dot of `part` is ink: its rows taken out on whole bytes and looked at a byte at a
// time.
bool HasInk(const platform::MonoBitmap& picture, const pages::PixelRect& part) {
  // A non-zero byte counts as ink, so this relies on CopyPartRow leaving the spare bits after a
  // row's last dot at zero. The search ends at the first inked row; only a blank part is read to
  // its end.
  std::vector<std::uint8_t> row(pages::RowBytes(part.width));
  for (int y = 0; y < part.height; ++y) {
    pages::CopyPartRow(picture, part, y, row);
    if (std::any_of(row.begin(), row.end(), [](std::uint8_t byte) { return byte != 0; })) {
      return true;
    }
  }
  return false;
}

}  // namespace

PrintResolution ResolutionAsPrinted(const formats::PanelHeader& header,
                                    const std::optional<std::pair<double, double>>& dpi) {
  using formats::ReadMagnification;
  // MX and MY divide the printer's resolution below, so neither may come out as 0.
  const int mx =
      ReadMagnification(HeaderChars(header, header_field::Mx, header_field::MagnificationBytes),
                        formats::LargestMx, 1);
  const int my =
      ReadMagnification(HeaderChars(header, header_field::My, header_field::MagnificationBytes),
                        formats::LargestMy, 1);
  const pages::NamedConfiguration configuration = PanelConfiguration(header, mx, my);
  const double hp = configuration.parameters.hp;
  const double vp = configuration.parameters.vp;
  PrintResolution resolution;
  // The laser case is asked first, so print side "S" does not turn a panel whose configuration is
  // a laser one. With MX 2 a laser prints 300 / 2 = 150 panel pixels per inch across.
  if (configuration.laser) {
    resolution.dots_per_inch_x = LaserDotsPerInch / mx;
    resolution.dots_per_inch_y = LaserDotsPerInch / my;
    resolution.printer_dots_per_inch = LaserDotsPerInch;
  } else if (header[header_field::PrintSide] == 'S') {
    // Sideways prints do not magnify.
    resolution.turned = true;
    // HP and VP are taken along the paper: they belong to the picture's sides after it is turned.
    resolution.dots_per_inch_x = hp;
    resolution.dots_per_inch_y = vp;
    resolution.printer_dots_per_inch = std::max(hp, vp);
  } else {
    resolution.dots_per_inch_x = hp / mx;
    resolution.dots_per_inch_y = vp / my;
    resolution.printer_dots_per_inch = std::max(hp, vp);
  }
  // This replaces the densities but keeps `turned`, so a sideways panel is still turned when --dpi
  // is given.
  if (dpi) {
    resolution.dots_per_inch_x = dpi->first;
    resolution.dots_per_inch_y = dpi->second;
    resolution.printer_dots_per_inch = std::max(dpi->first, dpi->second);
  }
  return resolution;
}

PrintedPicture PictureAsPrinted(const Command& command, formats::ConstPanelBlocks panel,
                                const formats::PanelReadResult& read) {
  // A panel read without a header prints as one with a blank header would.
  const formats::PanelHeader header = read.header.value_or(formats::BlankPanelHeader());
  // `read.format` must be set: the panel's width comes from it.
  const int width_px = formats::GeometryOf(*read.format).width_px;
  PrintedPicture printed{formats::PanelToBitmap(panel, width_px),
                         ResolutionAsPrinted(header, command.dpi)};
  // Turning swaps the picture's width and height, but not the two densities, which already follow
  // the paper.
  if (printed.resolution.turned) printed.picture = TurnedClockwise(printed.picture);
  return printed;
}

pages::PictureMeasure MeasureOf(const PrintedPicture& printed) {
  // At 150 pixels per inch a pixel measures 72 / 150 = 0.48 points.
  return {printed.picture.width, printed.picture.height, 72 / printed.resolution.dots_per_inch_x,
          72 / printed.resolution.dots_per_inch_y};
}

std::optional<pages::SheetLayout> LayOutPrint(const Command& command,
                                              const pages::PictureMeasure& measure,
                                              std::ostream& err, std::string& error) {
  const pages::SheetRequest request{command.paper,
                                    command.tile ? pages::Spread::Tiles : pages::Spread::OnePage,
                                    MarginMm * PointsPerMm, command.overlap_mm * PointsPerMm};
  std::optional<pages::SheetLayout> layout = pages::LayOutSheets(measure, request);
  if (!layout) {
    std::ostringstream refusal;  // the overlap as it was typed: "400", not "400.000000"
    refusal << "an overlap of " << command.overlap_mm << " mm leaves the tiles no room";
    error = refusal.str();
    return std::nullopt;
  }
  // No layout at all means the overlap was too large; a layout without sheets means there were too
  // many, and its `across` and `down` still tell how many were needed.
  if (layout->sheets.empty()) {
    error = "the panel needs " + std::to_string(layout->across) + " x " +
            std::to_string(layout->down) + " sheets at its size, more than " +
            std::to_string(pages::MaxSheets) + " (a larger --dpi makes it smaller)";
    return std::nullopt;
  }
  // The size in mm is that before scaling: 640 pixels of 0.48 points are 307.2 points, or 108 mm.
  // The percentage is rounded down, so that a scale of 0.997 reads 99% and not 100%.
  if (layout->scale < 1) {
    err << "mikpanel: note: the panel prints "
        << std::lround(measure.width_dots * measure.dot_width_pt / PointsPerMm) << " x "
        << std::lround(measure.height_dots * measure.dot_height_pt / PointsPerMm)
        << " mm, larger than the paper; scaled to " << std::floor(layout->scale * 100)
        << "% (--tile prints it at its true size)\n";
  }
  return layout;
}

void LeaveOutBlankTiles(pages::SheetLayout& layout, const platform::MonoBitmap& picture) {
  // A single sheet stays whether blank or not, so its dots need no look.
  if (layout.sheets.size() < 2) return;
  std::vector<pages::Sheet> inked;
  for (pages::Sheet& sheet : layout.sheets) {
    if (HasInk(picture, sheet.part)) inked.push_back(std::move(sheet));
  }
  // When no sheet has ink none was moved from, so the first is still whole here.
  if (inked.empty()) inked.push_back(std::move(layout.sheets.front()));
  layout.sheets = std::move(inked);
}

std::string ExportPdf(const Command& command, formats::ConstPanelBlocks panel,
                      const formats::PanelReadResult& read, std::ostream& err) {
  const PrintedPicture printed = PictureAsPrinted(command, panel, read);
  const pages::PictureMeasure measure = MeasureOf(printed);
  std::string error;
  std::optional<pages::SheetLayout> layout = LayOutPrint(command, measure, err, error);
  // A refused layout returns before the output object is made.
  if (!layout) return error;
  LeaveOutBlankTiles(*layout, printed.picture);

  pages::OutputFile output(command.output);
  // The sink holds `output` by reference, so `output` is declared first and outlives the document.
  pages::PdfDocument document(
      [&output](std::span<const std::uint8_t> bytes) { return output.Write(bytes); });
  // `sheet.x_pt` is where the whole picture's left edge would fall. A part starting at pixel 100
  // with dots of 0.48 points is therefore placed 48 points to the right of it.
  const double dot_width_pt = measure.dot_width_pt * layout->scale;
  const double dot_height_pt = measure.dot_height_pt * layout->scale;
  for (const pages::Sheet& sheet : layout->sheets) {
    pages::PdfPage page{layout->sheet_width_pt, layout->sheet_height_pt, {}, {}, {}};
    // The sheet holds only the dots it shows, each on its own place.
    page.pictures.push_back(
        {&printed.picture,
         sheet.part,
         {sheet.x_pt + sheet.part.x * dot_width_pt, sheet.y_pt + sheet.part.y * dot_height_pt,
          sheet.part.width * dot_width_pt, sheet.part.height * dot_height_pt}});
    for (const pages::CropMark& mark : sheet.marks) {
      page.marks.push_back({mark.x0, mark.y0, mark.x1, mark.y1});
    }
    document.AddPage(page);
  }
  // The document has to be finished before the output is, so that its last bytes are written ahead
  // of the file being completed.
  document.Finish();
  return output.Finish(command.force ? platform::IfExists::Replace : platform::IfExists::Refuse);
}

}  // namespace tools::mikpanel
