/*
 * Traces the printed picture into outlines and writes them as one SVG, DXF or PDF file. The PDF
 * goes through the same measure, layout and blank-tile steps as the pixel export, while the other
 * two need only the picture's size and a pixel's size in mm. The result is built wholly in memory,
 * so a failed trace or layout returns before anything is written.
 */
#include "tools/mikpanel/vector_export.h"

#include <optional>
#include <span>
#include <vector>

#include "platform/host_file.h"
#include "tools/mikpanel/pdf_export.h"
#include "tools/mikpanel/tracing_memory.h"
#include "tools/mikpanel/vector_pdf.h"
#include "tools/pictures/outline_trace.h"
#include "tools/pictures/vector_drawing.h"

namespace tools::mikpanel {

std::string ExportVector(const Command& command, VectorKind kind, formats::ConstPanelBlocks panel,
                         const formats::PanelReadResult& read, std::ostream& err) {
  const PrintedPicture printed = PictureAsPrinted(command, panel, read);
  // Must come before the tracing, whose working arrays are to use the grown heap.
  GrowHeapForTracing();
  const std::optional<std::vector<pictures::Outline>> outlines =
      pictures::TraceOutlines(printed.picture);
  if (!outlines) return command.output + ": the drawing could not be traced (out of memory)";

  // Only one of the two is filled; an empty `text` selects `bytes` when writing.
  std::vector<std::uint8_t> bytes;
  std::string text;
  if (kind == VectorKind::Pdf) {
    const pages::PictureMeasure measure = MeasureOf(printed);
    std::string error;
    std::optional<pages::SheetLayout> layout = LayOutPrint(command, measure, err, error);
    if (!layout) return error;
    LeaveOutBlankTiles(*layout, printed.picture);
    bytes = VectorPdf(*outlines, measure, *layout);
    // VectorPdf reports failure by returning no bytes.
    if (bytes.empty()) return command.output + ": the PDF could not be made";
  } else {
    // At 150 pixels per inch a pixel is 25.4 / 150, about 0.169 mm.
    const pictures::DrawingScale scale{printed.picture.width, printed.picture.height,
                                       25.4 / printed.resolution.dots_per_inch_x,
                                       25.4 / printed.resolution.dots_per_inch_y};
    text = kind == VectorKind::Svg ? pictures::SvgDrawing(*outlines, scale)
                                   : pictures::DxfDrawing(*outlines, scale);
  }
  // The drawing's text is written as it stands, not copied.
  const std::span<const std::uint8_t> written =
      text.empty() ? std::span<const std::uint8_t>(bytes)
                   : std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  return platform::WriteHostFileAtomically(
      command.output, written,
      command.force ? platform::IfExists::Replace : platform::IfExists::Refuse);
}

}  // namespace tools::mikpanel
