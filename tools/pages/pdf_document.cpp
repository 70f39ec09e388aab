#include "tools/pages/pdf_document.h"

#include <zlib.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

namespace tools::pages {
namespace {

// The page tree's object; the catalog is object 1.
constexpr int CatalogObject = 1;
constexpr int PagesObject = 2;

std::string Reference(int object) { return std::to_string(object) + " 0 R"; }

// `bytes` compressed by zlib (PDF's FlateDecode).
std::vector<std::uint8_t> Deflated(std::span<const std::uint8_t> bytes) {
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::vector<std::uint8_t> out(size);
  // Only a lack of memory makes zlib fail on a buffer of its bound: as for any allocation.
  if (compress2(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()),
                Z_DEFAULT_COMPRESSION) != Z_OK) {
    throw std::bad_alloc();
  }
  out.resize(size);
  return out;
}

// The part's rows, compressed.
std::vector<std::uint8_t> DeflatedRows(const platform::MonoBitmap& picture, const PixelRect& part) {
  const std::size_t row_bytes = RowBytes(part.width);
  std::vector<std::uint8_t> rows(row_bytes * static_cast<std::size_t>(part.height));
  for (int y = 0; y < part.height; ++y) {
    CopyPartRow(picture, part, y,
                std::span(rows).subspan(static_cast<std::size_t>(y) * row_bytes, row_bytes));
  }
  return Deflated(rows);
}

// Contents longer than this are compressed: a page of traced outlines is mostly numbers.
constexpr std::size_t CompressedContentsBytes = 1024;

}  // namespace

void AppendPdfNumber(std::string& text, double value) {
  value = std::round(value * 10000) / 10000;
  if (value == 0) {
    text += '0';
    return;
  }
  char digits[64];
  const auto [end, error] =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 4);
  std::string_view number(digits, error == std::errc() ? end - digits : 0);
  number.remove_suffix(number.size() - (number.find_last_not_of('0') + 1));
  if (number.ends_with('.')) number.remove_suffix(1);
  text += number;
}

std::string PdfNumber(double value) {
  std::string number;
  AppendPdfNumber(number, value);
  return number;
}

PdfSink MemorySink(std::vector<std::uint8_t>& bytes) {
  return [&bytes](std::span<const std::uint8_t> piece) {
    bytes.insert(bytes.end(), piece.begin(), piece.end());
    return true;
  };
}

PdfDocument::PdfDocument(PdfSink sink) : sink_(std::move(sink)) {
  // The second line's bytes above 127 tell a reader the file is binary.
  Write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
  NewObject();  // the catalog
  NewObject();  // the page tree, written last
  BeginObject(CatalogObject);
  Write("<< /Type /Catalog /Pages " + Reference(PagesObject) + " >>\nendobj\n");
}

int PdfDocument::NewObject() {
  offsets_.push_back(0);
  return static_cast<int>(offsets_.size());
}

void PdfDocument::BeginObject(int number) {
  offsets_[static_cast<std::size_t>(number - 1)] = written_ + pending_.size();
  Write(std::to_string(number) + " 0 obj\n");
}

void PdfDocument::Write(std::string_view text) {
  WriteBytes(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void PdfDocument::WriteBytes(std::span<const std::uint8_t> bytes) {
  // Grown, then copied: GCC 12 misreads an insert of a range into a vector as an overflow.
  const std::size_t at = pending_.size();
  pending_.resize(at + bytes.size());
  if (!bytes.empty()) std::memcpy(pending_.data() + at, bytes.data(), bytes.size());
}

bool PdfDocument::Flush() {
  if (!failed_ && !pending_.empty()) failed_ = !sink_(pending_);
  written_ += pending_.size();
  pending_.clear();
  return !failed_;
}

bool PdfDocument::AddPage(const PdfPage& page) {
  if (failed_) return false;
  const int page_object = NewObject();
  const int contents_object = NewObject();
  pages_.push_back(page_object);

  // PDF counts from the bottom-left corner upwards.
  const auto down = [&](double y) { return PdfNumber(page.height_pt - y); };
  std::string contents = "0 g 0 G\n";
  std::string resources;
  std::vector<int> images;
  for (const PlacedPicture& placed : page.pictures) {
    if (placed.part.width <= 0 || placed.part.height <= 0) continue;
    const int image = NewObject();
    images.push_back(image);
    const std::string name = "/I" + std::to_string(images.size());
    resources += name + " " + Reference(image) + " ";
    const PointRect& at = placed.place;
    contents += "q " + PdfNumber(at.width) + " 0 0 " + PdfNumber(at.height) + " " +
                PdfNumber(at.x) + " " + down(at.y + at.height) + " cm " + name + " Do Q\n";
  }
  contents += page.shapes;
  if (!page.marks.empty()) {
    contents += "0.25 w\n";
    for (const Line& line : page.marks) {
      contents += PdfNumber(line.x0) + " " + down(line.y0) + " m " + PdfNumber(line.x1) + " " +
                  down(line.y1) + " l\n";
    }
    contents += "S\n";
  }

  BeginObject(page_object);
  Write("<< /Type /Page /Parent " + Reference(PagesObject) + " /MediaBox [0 0 " +
        PdfNumber(page.width_pt) + " " + PdfNumber(page.height_pt) +
        "] /Resources << /XObject << " + resources + ">> >> /Contents " +
        Reference(contents_object) + " >>\nendobj\n");
  BeginObject(contents_object);
  if (contents.size() > CompressedContentsBytes) {
    const std::vector<std::uint8_t> compressed = Deflated(
        std::span(reinterpret_cast<const std::uint8_t*>(contents.data()), contents.size()));
    Write("<< /Filter /FlateDecode /Length " + std::to_string(compressed.size()) + " >>\nstream\n");
    WriteBytes(compressed);
    Write("\nendstream\nendobj\n");
  } else {
    Write("<< /Length " + std::to_string(contents.size()) + " >>\nstream\n" + contents +
          "\nendstream\nendobj\n");
  }
  std::size_t next_image = 0;
  for (const PlacedPicture& placed : page.pictures) {
    if (placed.part.width <= 0 || placed.part.height <= 0) continue;
    const std::string width = std::to_string(placed.part.width);
    const std::string height = std::to_string(placed.part.height);
    std::string filter = "/Filter /CCITTFaxDecode /DecodeParms << /K -1 /Columns " + width +
                         " /Rows " + height + " >>";
    // G4 codes a drawing's runs and edges in a few bits, but a fine fill pattern or noise in
    // as many as its pixels or more: past a quarter of them zlib takes over.
    const std::size_t raw_bytes =
        RowBytes(placed.part.width) * static_cast<std::size_t>(placed.part.height);
    std::vector<std::uint8_t> coded = EncodeG4(*placed.picture, placed.part, raw_bytes / 4);
    if (coded.empty()) {
      coded = DeflatedRows(*placed.picture, placed.part);
      filter = "/Filter /FlateDecode /Decode [1 0]";  // a 1 bit is ink
    }
    BeginObject(images[next_image++]);
    // An image mask is one bit deep and not smoothed unless it says otherwise: no more to say.
    Write("<< /Subtype /Image /Width " + width + " /Height " + height + " /ImageMask true " +
          filter + " /Length " + std::to_string(coded.size()) + " >>\nstream\n");
    WriteBytes(coded);
    Write("\nendstream\nendobj\n");
    // A page of many pictures is handed on picture by picture.
    if (!Flush()) return false;
  }
  return Flush();
}

bool PdfDocument::Finish() {
  if (failed_ || pages_.empty()) return false;
  std::string kids;
  for (const int page : pages_) kids += Reference(page) + " ";
  BeginObject(PagesObject);
  Write("<< /Type /Pages /Kids [ " + kids + "] /Count " + std::to_string(pages_.size()) +
        " >>\nendobj\n");
  const std::size_t table = written_ + pending_.size();
  Write("xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n");
  for (const std::size_t offset : offsets_) {
    char entry[32];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    Write(entry);
  }
  Write("trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root " +
        Reference(CatalogObject) + " >>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n");
  return Flush();
}

}  // namespace tools::pages
