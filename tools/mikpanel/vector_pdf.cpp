/*
 * Writes traced outlines as PDF path operators. The path is built once, in picture pixels, and
 * repeated on each sheet; only the clipping window and the matrix before it change.
 */
#include "tools/mikpanel/vector_pdf.h"

#include <string>

#include "tools/pages/pdf_document.h"

namespace tools::mikpanel {
namespace {

using pages::PdfNumber;

// The trailing space lets an operator or another point follow directly: (3, 4) gives "3 4 ".
void AddPoint(std::string& path, const pictures::Point& point) {
  pages::AppendPdfNumber(path, point.x);
  path += ' ';
  pages::AppendPdfNumber(path, point.y);
  path += ' ';
}

// The outlines as a path filled by the non-zero rule, in the picture's pixels: `to_page` maps
// them onto the sheet.
std::string FilledOutlines(std::span<const pictures::Outline> outlines) {
  std::string path;
  for (const pictures::Outline& outline : outlines) {
    AddPoint(path, outline.start);
    path += "m\n";
    for (const pictures::OutlineSegment& segment : outline.segments) {
      // A curve takes three points, its two controls and its end; a line takes its end alone.
      if (segment.curve) {
        AddPoint(path, segment.control1);
        AddPoint(path, segment.control2);
      }
      AddPoint(path, segment.end);
      path += segment.curve ? "c\n" : "l\n";
    }
    // Each outline is closed, but one fill follows them all: filled singly, a hole would come out
    // black.
    path += "h\n";
  }
  return path + "f\n";
}

}  // namespace

std::vector<std::uint8_t> VectorPdf(std::span<const pictures::Outline> outlines,
                                    const pages::PictureMeasure& measure,
                                    const pages::SheetLayout& layout) {
  std::vector<std::uint8_t> bytes;
  pages::PdfDocument document(pages::MemorySink(bytes));
  const std::string path = FilledOutlines(outlines);
  const double height = layout.sheet_height_pt;
  for (const pages::Sheet& sheet : layout.sheets) {
    pages::PdfPage page{layout.sheet_width_pt, height, {}, {}, "q\n"};
    // PDF counts up from the bottom-left corner, the picture down from its top-left one.
    if (layout.sheets.size() > 1) {
      // The window is in points, so it is clipped before the matrix is set. On a sheet 842 high, a
      // window 200 high at 100 from the top starts at 842 - 100 - 200 = 542.
      page.shapes += PdfNumber(sheet.window_x_pt) + " " +
                     PdfNumber(height - sheet.window_y_pt - sheet.window_height_pt) + " " +
                     PdfNumber(sheet.window_width_pt) + " " + PdfNumber(sheet.window_height_pt) +
                     " re W n\n";
    }
    // The negative height flips the picture. With dots of 0.5 points and the picture at (30, 40)
    // on a sheet 842 high, pixel (10, 20) lands at (35, 792).
    page.shapes += PdfNumber(measure.dot_width_pt * layout.scale) + " 0 0 " +
                   PdfNumber(-measure.dot_height_pt * layout.scale) + " " + PdfNumber(sheet.x_pt) +
                   " " + PdfNumber(height - sheet.y_pt) + " cm\n" + path + "Q\n";
    for (const pages::CropMark& mark : sheet.marks) {
      page.marks.push_back({mark.x0, mark.y0, mark.x1, mark.y1});
    }
    document.AddPage(page);
  }
  // An unfinished document is dropped whole, so the caller can test for empty.
  if (!document.Finish()) bytes.clear();
  return bytes;
}

}  // namespace tools::mikpanel
