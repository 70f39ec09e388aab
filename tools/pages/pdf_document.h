#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mono_bitmap.h"
#include "tools/pages/ccitt_g4.h"

// PDF documents of one-bit pictures, written by us object by object and handed on page by page,
// so a document of many pages never stands whole in memory. Every picture is an image mask
// (ink in black, paper left alone) coded CCITT Group 4 and drawn without smoothing, so dots
// stay crisp at any zoom and a blank page costs a few hundred bytes.
namespace tools::pages {

// A rectangle on a page in points (1/72 inch) from the top-left corner.
struct PointRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

// A part of a picture on a page: `part` (in the picture's pixels) is drawn filling `place`, at
// any scale, also unequal across and down. A part with no pixels draws nothing.
struct PlacedPicture {
  const platform::MonoBitmap* picture = nullptr;
  PixelRect part;
  PointRect place;
};

struct Line {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A page of any size, also fractions of a point.
struct PdfPage {
  double width_pt = 0;
  double height_pt = 0;
  std::vector<PlacedPicture> pictures;
  std::vector<Line> marks;  // hairlines, 0.25 point wide
  // Vector drawing: PDF path operators drawn after the pictures in black, in the page's own
  // space (points from the bottom-left corner, y up); see PdfNumber.
  std::string shapes;
};

// A number as PDF reads it: at most four decimals, no exponent, no trailing zeros.
std::string PdfNumber(double value);
// The same number added to `text`, for paths of many numbers.
void AppendPdfNumber(std::string& text, double value);

// Where a document's bytes go as they are made; false when they could not be taken, which ends
// the writing.
using PdfSink = std::function<bool(std::span<const std::uint8_t>)>;

// A document written page by page through a sink.
class PdfDocument {
 public:
  explicit PdfDocument(PdfSink sink);

  // Writes one more page; the pictures need only live during the call. False once the sink
  // failed.
  bool AddPage(const PdfPage& page);

  // Ends the document: the page tree, the cross-reference table and the trailer. False when the
  // sink failed or there is no page.
  bool Finish();

 private:
  int NewObject();
  void BeginObject(int number);
  void Write(std::string_view text);
  void WriteBytes(std::span<const std::uint8_t> bytes);
  bool Flush();

  PdfSink sink_;
  bool failed_ = false;
  std::vector<std::uint8_t> pending_;  // bytes of the page being written
  std::size_t written_ = 0;            // bytes already handed to the sink
  std::vector<std::size_t> offsets_;   // of each object, by its number less one
  std::vector<int> pages_;             // the page objects' numbers
};

// A sink that appends to `bytes`.
PdfSink MemorySink(std::vector<std::uint8_t>& bytes);

}  // namespace tools::pages
