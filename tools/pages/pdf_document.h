#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/mono_bitmap.h"

// PDF documents of one-bit pictures, written with cairo. Every picture becomes a 1-bit stencil
// mask drawn without interpolation, so dots stay crisp at any zoom and a blank page costs a few
// hundred bytes.
namespace tools::pages {

// A rectangle on a page in points (1/72 inch) from the top-left corner.
struct PointRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

// A picture on a page: `place` is where the whole picture lies (any scale, also unequal
// across and down); only its part inside `clip`, when given, is drawn.
struct PlacedPicture {
  const platform::MonoBitmap* picture = nullptr;
  PointRect place;
  std::optional<PointRect> clip;
};

struct Line {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A page; its size is rounded up to whole points.
struct PdfPage {
  double width_pt = 0;
  double height_pt = 0;
  std::vector<PlacedPicture> pictures;
  std::vector<Line> marks;  // hairlines, 0.25 point wide
};

// A document being written page by page into memory.
class PdfDocument {
 public:
  PdfDocument();
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // Draws one more page; the pictures need only live during the call.
  void AddPage(const PdfPage& page);

  // Ends the document and gives its bytes; empty when cairo failed.
  std::vector<std::uint8_t> Finish();

 private:
  struct Cairo;
  std::unique_ptr<Cairo> cairo_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace tools::pages
