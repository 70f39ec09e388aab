#include "tools/mikpanel/vector_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>

namespace tools::mikpanel {
namespace {

constexpr double HairlinePt = 0.25;

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<std::vector<std::uint8_t>*>(closure);
  bytes->insert(bytes->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

void AddOutlines(cairo_t* cr, std::span<const pictures::Outline> outlines) {
  for (const pictures::Outline& outline : outlines) {
    cairo_move_to(cr, outline.start.x, outline.start.y);
    for (const pictures::OutlineSegment& segment : outline.segments) {
      if (segment.curve) {
        cairo_curve_to(cr, segment.control1.x, segment.control1.y, segment.control2.x,
                       segment.control2.y, segment.end.x, segment.end.y);
      } else {
        cairo_line_to(cr, segment.end.x, segment.end.y);
      }
    }
    cairo_close_path(cr);
  }
}

}  // namespace

std::vector<std::uint8_t> VectorPdf(std::span<const pictures::Outline> outlines,
                                    const pages::PictureMeasure& measure,
                                    const pages::SheetLayout& layout) {
  std::vector<std::uint8_t> bytes;
  // Pages are whole points, as the pixel PDF's are.
  const double width_pt = std::ceil(layout.sheet_width_pt);
  const double height_pt = std::ceil(layout.sheet_height_pt);
  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(Append, &bytes, width_pt, height_pt);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (const pages::Sheet& sheet : layout.sheets) {
    cairo_save(cr);
    if (layout.sheets.size() > 1) {
      cairo_rectangle(cr, sheet.window_x_pt, sheet.window_y_pt, sheet.window_width_pt,
                      sheet.window_height_pt);
      cairo_clip(cr);
    }
    cairo_translate(cr, sheet.x_pt, sheet.y_pt);
    cairo_scale(cr, measure.dot_width_pt * layout.scale, measure.dot_height_pt * layout.scale);
    AddOutlines(cr, outlines);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_set_line_width(cr, HairlinePt);
    for (const pages::CropMark& mark : sheet.marks) {
      cairo_move_to(cr, mark.x0, mark.y0);
      cairo_line_to(cr, mark.x1, mark.y1);
    }
    cairo_stroke(cr);
    cairo_show_page(cr);
  }
  const bool failed = cairo_status(cr) != CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool surface_failed = cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (failed || surface_failed) bytes.clear();
  return bytes;
}

}  // namespace tools::mikpanel
