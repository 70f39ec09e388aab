#include "tools/pages/pdf_document.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace tools::pages {
namespace {

// cairo packs A1 pixels into 32-bit words in the machine's byte order: on a little-endian
// machine the first pixel is the lowest bit of the first byte, the reverse of our pictures.
constexpr std::array<std::uint8_t, 256> ReversedBits = [] {
  std::array<std::uint8_t, 256> table{};
  for (int i = 0; i < 256; ++i) {
    int reversed = 0;
    for (int bit = 0; bit < 8; ++bit) reversed |= ((i >> bit) & 1) << (7 - bit);
    table[i] = static_cast<std::uint8_t>(reversed);
  }
  return table;
}();

// cairo's image surfaces hold at most 32767 pixels a side; larger pictures go in pieces of
// this many (a multiple of 8, so a piece starts on a whole byte).
constexpr int PieceSidePx = 32000;

// The part of the picture from (x0, y0) as a cairo alpha mask: ink opaque, paper transparent.
cairo_surface_t* MaskOf(const platform::MonoBitmap& picture, int x0, int y0, int width,
                        int height) {
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A1, width, height);
  if (cairo_surface_status(mask) != CAIRO_STATUS_SUCCESS) return mask;
  cairo_surface_flush(mask);
  unsigned char* data = cairo_image_surface_get_data(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  const int piece_bytes = (width + 7) / 8;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* from =
        picture.bits.data() + static_cast<std::size_t>(y0 + y) * picture.row_bytes + x0 / 8;
    unsigned char* to = data + static_cast<std::size_t>(y) * stride;
    std::memset(to, 0, static_cast<std::size_t>(stride));
    for (int i = 0; i < piece_bytes; ++i) {
      to[i] = std::endian::native == std::endian::little ? ReversedBits[from[i]] : from[i];
    }
  }
  cairo_surface_mark_dirty(mask);
  return mask;
}

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<std::vector<std::uint8_t>*>(closure);
  bytes->insert(bytes->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

void Draw(cairo_t* cr, const PlacedPicture& placed) {
  const platform::MonoBitmap& picture = *placed.picture;
  if (picture.width == 0 || picture.height == 0) return;
  cairo_save(cr);
  if (placed.clip) {
    cairo_rectangle(cr, placed.clip->x, placed.clip->y, placed.clip->width, placed.clip->height);
    cairo_clip(cr);
  }
  cairo_translate(cr, placed.place.x, placed.place.y);
  cairo_scale(cr, placed.place.width / picture.width, placed.place.height / picture.height);
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (int y0 = 0; y0 < picture.height; y0 += PieceSidePx) {
    for (int x0 = 0; x0 < picture.width; x0 += PieceSidePx) {
      const int width = std::min(PieceSidePx, picture.width - x0);
      const int height = std::min(PieceSidePx, picture.height - y0);
      cairo_surface_t* mask = MaskOf(picture, x0, y0, width, height);
      cairo_pattern_t* pattern = cairo_pattern_create_for_surface(mask);
      // Nearest: every dot a sharp rectangle, and the PDF says not to smooth it either.
      cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
      cairo_matrix_t offset;
      cairo_matrix_init_translate(&offset, -x0, -y0);
      cairo_pattern_set_matrix(pattern, &offset);
      cairo_mask(cr, pattern);
      cairo_pattern_destroy(pattern);
      cairo_surface_destroy(mask);
    }
  }
  cairo_restore(cr);
}

}  // namespace

struct PdfDocument::Cairo {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
};

PdfDocument::PdfDocument() : cairo_(std::make_unique<Cairo>()) {
  cairo_->surface = cairo_pdf_surface_create_for_stream(Append, &bytes_, 1, 1);
  cairo_->cr = cairo_create(cairo_->surface);
}

PdfDocument::~PdfDocument() {
  cairo_destroy(cairo_->cr);
  cairo_surface_destroy(cairo_->surface);
}

void PdfDocument::AddPage(const PdfPage& page) {
  // cairo clips what is drawn to the page's whole points; a page rounds up to whole points, so
  // nothing at its right and bottom edges is lost.
  cairo_pdf_surface_set_size(cairo_->surface, std::ceil(page.width_pt), std::ceil(page.height_pt));
  cairo_t* cr = cairo_->cr;
  for (const PlacedPicture& picture : page.pictures) Draw(cr, picture);
  if (!page.marks.empty()) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.25);
    for (const Line& line : page.marks) {
      cairo_move_to(cr, line.x0, line.y0);
      cairo_line_to(cr, line.x1, line.y1);
    }
    cairo_stroke(cr);
  }
  cairo_show_page(cr);
}

std::vector<std::uint8_t> PdfDocument::Finish() {
  cairo_surface_finish(cairo_->surface);
  if (cairo_surface_status(cairo_->surface) != CAIRO_STATUS_SUCCESS ||
      cairo_status(cairo_->cr) != CAIRO_STATUS_SUCCESS) {
    return {};
  }
  return std::move(bytes_);
}

}  // namespace tools::pages
