/*
 * Converts between portable bitmap bytes and a Bitmap, reading the raw and the plain form but
 * writing only the raw one. ParsePbm moves one cursor, `at`, through the header and, for the plain
 * form, the pixels; the helpers advance it in place. Files come in through ReadFileBytes, so a
 * gzip-compressed bitmap with a ".gz" name is read too.
 */
#include "data/pbm_file.h"

#include "data/file_bytes.h"

namespace data {
namespace {

constexpr int MaxSide = 4096;
// The largest raw picture takes 4096 x 512 = 2,097,152 bytes plus its header, well within this
// limit.
constexpr std::size_t MaxFileBytes = 4 * 1024 * 1024;

bool IsSpace(std::uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Skips blanks and "#" comments that run to the end of their line.
void SkipSeparators(std::span<const std::uint8_t> bytes, std::size_t& at) {
  while (at < bytes.size()) {
    if (IsSpace(bytes[at])) {
      ++at;
    } else if (bytes[at] == '#') {
      while (at < bytes.size() && bytes[at] != '\n') ++at;
    } else {
      return;
    }
  }
}

// Gives nothing when no digit follows the separators. Stopping as soon as the value passes 4096
// also keeps the multiplication from overflowing on a long run of digits.
std::optional<int> ReadNumber(std::span<const std::uint8_t> bytes, std::size_t& at) {
  SkipSeparators(bytes, at);
  int value = 0;
  std::size_t start = at;
  while (at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9') {
    value = value * 10 + (bytes[at] - '0');
    if (value > MaxSide) return std::nullopt;
    ++at;
  }
  if (at == start) return std::nullopt;
  return value;
}

}  // namespace

std::optional<Bitmap> ParsePbm(std::span<const std::uint8_t> bytes, std::string& error) {
  if (bytes.size() < 2 || bytes[0] != 'P' || (bytes[1] != '4' && bytes[1] != '1')) {
    error = "not a portable bitmap (P1 or P4)";
    return std::nullopt;
  }
  bool raw = bytes[1] == '4';
  std::size_t at = 2;
  std::optional<int> width = ReadNumber(bytes, at);
  std::optional<int> height = ReadNumber(bytes, at);
  if (!width || !height || *width == 0 || *height == 0) {
    error = "the bitmap's size is missing, zero or above 4096";
    return std::nullopt;
  }
  Bitmap picture = Bitmap::Blank(*width, *height);
  if (raw) {
    // Exactly one blank separates the header from the pixel rows.
    if (at >= bytes.size() || !IsSpace(bytes[at])) {
      error = "the bitmap's header is not ended by a blank";
      return std::nullopt;
    }
    // SkipSeparators must not be used here: the first pixel byte may itself equal a blank or '#'.
    ++at;
    // Rows are padded to whole bytes: a width of 10 takes 2 bytes, whose last 6 bits are ignored.
    std::size_t row_bytes = (static_cast<std::size_t>(*width) + 7) / 8;
    // `at` is at most the size here, so the subtraction cannot wrap. Bytes after the last row are
    // ignored.
    if (bytes.size() - at < row_bytes * static_cast<std::size_t>(*height)) {
      error = "the bitmap's pixel rows are truncated";
      return std::nullopt;
    }
    for (int y = 0; y < *height; ++y) {
      for (int x = 0; x < *width; ++x) {
        std::uint8_t byte = bytes[at + y * row_bytes + x / 8];
        picture.Set(x, y, (byte >> (7 - x % 8)) & 1);
      }
    }
    return picture;
  }
  for (int y = 0; y < *height; ++y) {
    for (int x = 0; x < *width; ++x) {
      // Separators between plain pixels are optional, so "101" is three pixels.
      SkipSeparators(bytes, at);
      if (at >= bytes.size() || (bytes[at] != '0' && bytes[at] != '1')) {
        error = "the bitmap's pixels are truncated or not 0 and 1";
        return std::nullopt;
      }
      picture.Set(x, y, bytes[at++] == '1');
    }
  }
  return picture;
}

std::optional<Bitmap> ReadPbmFile(const std::string& path, std::string& error) {
  std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(path, MaxFileBytes, error);
  if (!bytes) return std::nullopt;
  std::optional<Bitmap> picture = ParsePbm(*bytes, error);
  // ParsePbm does not know the file's name, so it is added here; errors from ReadFileBytes pass
  // through unchanged.
  if (!picture) error = path + ": " + error;
  return picture;
}

std::vector<std::uint8_t> EncodePbm(const Bitmap& picture) {
  std::string header =
      "P4\n" + std::to_string(picture.width) + " " + std::to_string(picture.height) + "\n";
  std::vector<std::uint8_t> bytes(header.begin(), header.end());
  std::size_t row_bytes = (static_cast<std::size_t>(picture.width) + 7) / 8;
  for (int y = 0; y < picture.height; ++y) {
    std::size_t row = bytes.size();
    // The new row starts as zeros, so only ink needs writing and the padding bits stay 0.
    bytes.resize(row + row_bytes, 0);
    for (int x = 0; x < picture.width; ++x) {
      if (picture.Get(x, y)) bytes[row + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
  }
  return bytes;
}

}  // namespace data
