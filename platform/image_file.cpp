/*
 * Packs one-bit pictures into PNG or PBM bytes and turns such files back into ink and paper or
 * into grey levels. Writing encodes the whole picture in memory first, and bytes go to the host
 * file only once encoding has succeeded. Reading loads the file, picks a decoder by the leading
 * bytes and not by the file name, and checks the picture's size before allocating its pixels. A
 * PNG is decoded to grey and then cut to ink if needed, while a PBM is decoded to ink and then
 * widened to grey. Failures travel back as text, and an empty text means success.
 */
#include "platform/image_file.h"

#include <png.h>

#include <algorithm>
#include <cctype>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/ascii_case.h"

namespace platform {

namespace {

constexpr std::array<std::uint8_t, 8> PngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Grey levels below this (of 0..255) are darker than half grey: ink.
constexpr std::uint8_t HalfGrey = 128;

ImageReadResult Refused(std::string why) { return {MonoBitmap{}, std::move(why)}; }

// Returns the reason for refusal, or an empty string when the size is acceptable. The sides are
// tested before the product, so the multiplication sees at most 32768 x 32768 and cannot overflow.
// A picture of 32768 x 2048 has exactly MaxImagePixels and passes; one more row is refused.
std::string CheckSize(std::uint64_t width, std::uint64_t height) {
  if (width == 0 || height == 0) {
    return "the picture has no pixels";
  }
  if (width > MaxImageSidePx || height > MaxImageSidePx || width * height > MaxImagePixels) {
    return "the picture is too large (" + std::to_string(width) + " x " + std::to_string(height) +
           ")";
  }
  return {};
}

// The bits of a row's last byte that hold pixels.
std::uint8_t TailMask(int width) {
  // For width 10 the last byte holds (9 % 8) + 1 = 2 pixels, and 0xFF00 >> 2 keeps 0xC0 in its low
  // byte. Width 8 gives a shift of 8 and the full 0xFF. The width must be at least 1.
  return static_cast<std::uint8_t>(0xFF00 >> ((width - 1) % 8 + 1));
}

// PNG writing through libpng, whose errors unwind by longjmp: the functions that libpng can
// jump out of hold no objects with destructors.

void QuietPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void QuietPngWarning(png_structp, png_const_charp) {}

// libpng calls this for each piece of output; the io pointer is the vector that EncodePng
// registered.
void AppendPngBytes(png_structp png, png_bytep data, png_size_t length) {
  auto& out = *static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  bool stored = true;
  try {
    out.insert(out.end(), data, data + length);
  } catch (const std::bad_alloc&) {
    stored = false;
  }
  // png_error jumps away and does not return, so it is called after the catch block has ended and
  // the exception object is gone.
  if (!stored) {
    png_error(png, "out of memory");
  }
}

// The output is a vector, so there is nothing to flush. With a null pointer instead, libpng would
// use its own flush, which takes the io pointer for a FILE*.
void FlushNothing(png_structp) {}

// Appends the PNG to `out` and returns whether it is complete. After a failure `out` may hold the
// first part of a file, which EncodeImage throws away.
bool EncodePng(const MonoBitmap& picture, std::optional<PixelDensity> density,
               std::vector<std::uint8_t>& out) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietPngError, QuietPngWarning);
  if (png == nullptr) {
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // An error in any libpng call below comes back here with a nonzero value. Both `png` and `info`
  // are set before this point and not changed after it, so they are still valid for the clean-up.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, AppendPngBytes, FlushNothing);
  png_set_IHDR(png, info, picture.width, picture.height, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (density) {
    png_set_pHYs(png, info, density->across_per_metre, density->down_per_metre,
                 PNG_RESOLUTION_METER);
  }
  // The header and density must be set by now, since this call writes them out ahead of the rows.
  png_write_info(png, info);
  // A 1-bit grey PNG has 0 = black; our ink is 1.
  png_set_invert_mono(png);
  for (int y = 0; y < picture.height; ++y) {
    png_write_row(png, picture.bits.data() + static_cast<std::size_t>(y) * picture.row_bytes);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

std::vector<std::uint8_t> EncodePbm(const MonoBitmap& picture) {
  const std::string header =
      "P4\n" + std::to_string(picture.width) + " " + std::to_string(picture.height) + "\n";
  // A PBM row is packed to whole bytes, 2 for a width of 10, while the bitmap's rows lie
  // picture.row_bytes apart; the loop copies from one spacing to the other. P4 also has 1 for
  // black, so the bits need no inversion.
  const std::size_t row_bytes = (picture.width + 7) / 8;
  std::vector<std::uint8_t> out(header.begin(), header.end());
  out.reserve(out.size() + row_bytes * picture.height);
  const std::uint8_t tail_mask = TailMask(picture.width);
  for (int y = 0; y < picture.height; ++y) {
    const auto row = picture.bits.begin() + static_cast<std::size_t>(y) * picture.row_bytes;
    out.insert(out.end(), row, row + row_bytes);
    // The last byte so far is the end of the row just added; bits past the width are written as 0.
    out.back() &= tail_mask;
  }
  return out;
}

GreyImageReadResult GreyRefused(std::string why) { return {0, 0, {}, std::move(why)}; }

// The PNG's pixels as grey levels through libpng's simplified reader, which converts any colour
// type and depth and lays transparent pixels over white.
GreyImageReadResult DecodeGreyPng(std::span<const std::uint8_t> bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // This reads only the header, which gives the size to check before memory is set aside for the
  // pixels.
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    return GreyRefused(std::string("damaged PNG: ") + image.message);
  }
  if (std::string size_problem = CheckSize(image.width, image.height); !size_problem.empty()) {
    // Leaving between the begin and finish calls means freeing the reader's state here;
    // png_image_finish_read frees it on its own, whether it succeeds or fails.
    png_image_free(&image);
    return GreyRefused(size_problem);
  }
  // One byte a pixel; the row stride of 0 passed below leaves no gaps between rows, so pixel (x,
  // y) is at y * width + x.
  image.format = PNG_FORMAT_GRAY;
  std::vector<std::uint8_t> grey(PNG_IMAGE_SIZE(image));
  const png_color white = {255, 255, 255};
  if (!png_image_finish_read(&image, &white, grey.data(), 0, nullptr)) {
    return GreyRefused(std::string("damaged PNG: ") + image.message);
  }
  return {static_cast<int>(image.width), static_cast<int>(image.height), std::move(grey), {}};
}

ImageReadResult DecodePng(std::span<const std::uint8_t> bytes) {
  GreyImageReadResult grey = DecodeGreyPng(bytes);
  if (!grey.error.empty()) return Refused(std::move(grey.error));
  MonoBitmap picture = MonoBitmap::Blank(grey.width, grey.height);
  for (int y = 0; y < picture.height; ++y) {
    const std::uint8_t* level = grey.levels.data() + static_cast<std::size_t>(y) * picture.width;
    for (int x = 0; x < picture.width; ++x) {
      // Level 127 becomes ink and 128 stays paper, as Blank's pixels are left alone unless set
      // here.
      if (level[x] < HalfGrey) {
        picture.Set(x, y, true);
      }
    }
  }
  return {std::move(picture), {}};
}

// Reads the parts of a PBM file: header numbers with the whitespace and comments between them.
class PbmReader {
 public:
  explicit PbmReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::span<const std::uint8_t> Rest() const { return bytes_.subspan(position_); }

  bool AtEnd() const { return position_ >= bytes_.size(); }
  // Needs a byte to be left: callers test AtEnd first.
  std::uint8_t Peek() const { return bytes_[position_]; }
  void Skip() { ++position_; }

  static bool IsSpace(std::uint8_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  }

  void SkipSpaceAndComments() {
    while (!AtEnd()) {
      if (Peek() == '#') {
        // Stops at the line end without taking it; the outer loop then skips it as white space.
        while (!AtEnd() && Peek() != '\n' && Peek() != '\r') {
          Skip();
        }
      } else if (IsSpace(Peek())) {
        Skip();
      } else {
        return;
      }
    }
  }

  // A decimal number after optional whitespace and comments; empty when there is none or it
  // exceeds `limit`.
  std::optional<std::uint64_t> Number(std::uint64_t limit) {
    SkipSpaceAndComments();
    if (AtEnd() || !std::isdigit(Peek())) {
      return std::nullopt;
    }
    std::uint64_t value = 0;
    while (!AtEnd() && std::isdigit(Peek())) {
      value = value * 10 + (Peek() - '0');
      // Testing after each digit keeps the value near the limit, so a long run of digits cannot
      // overflow it. With a limit of 32768, "32769" fails on its last digit.
      if (value > limit) {
        return std::nullopt;
      }
      Skip();
    }
    return value;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

// Needs at least the two bytes of the magic number, which DecodeImage has checked before calling.
ImageReadResult DecodePbm(std::span<const std::uint8_t> bytes) {
  const bool plain = bytes[1] == '1';
  PbmReader reader(bytes);
  reader.Skip();
  reader.Skip();
  const auto width = reader.Number(MaxImageSidePx);
  const auto height = reader.Number(MaxImageSidePx);
  if (!width || !height) {
    return Refused("damaged PBM: bad width or height");
  }
  if (std::string size_problem = CheckSize(*width, *height); !size_problem.empty()) {
    return Refused(size_problem);
  }
  // Every pixel takes at least one character (P1) or bit (P4): check before allocating.
  const std::size_t row_bytes = (*width + 7) / 8;
  if (reader.AtEnd() || !PbmReader::IsSpace(reader.Peek())) {
    return Refused("damaged PBM: no raster");
  }
  // Exactly one white space byte separates the height from the raster. Skipping more would eat P4
  // pixel data whose bytes happen to look like spaces or line ends.
  reader.Skip();
  // A 10 x 4 picture needs at least 40 bytes as P1 and exactly 2 * 4 = 8 as P4. Bytes after a P4
  // raster are ignored.
  const std::size_t needed = plain ? *width * *height : row_bytes * *height;
  if (reader.Rest().size() < needed) {
    return Refused("damaged PBM: the file ends early");
  }
  MonoBitmap picture = MonoBitmap::Blank(static_cast<int>(*width), static_cast<int>(*height));
  if (!plain) {
    const std::uint8_t tail_mask = TailMask(picture.width);
    const auto raster = reader.Rest();
    for (int y = 0; y < picture.height; ++y) {
      const auto row = raster.subspan(y * row_bytes, row_bytes);
      const auto target = picture.bits.begin() + static_cast<std::size_t>(y) * picture.row_bytes;
      std::copy(row.begin(), row.end(), target);
      // The file's spare bits may hold anything; they are cleared so that no ink lies beyond the
      // width.
      target[row_bytes - 1] &= tail_mask;
    }
    return {std::move(picture), {}};
  }
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // White space between P1 digits is optional, so "0110" and "0 1 1 0" give the same pixels.
      while (!reader.AtEnd() && PbmReader::IsSpace(reader.Peek())) {
        reader.Skip();
      }
      // Still needed after the size check above, because white space counted there as if it could
      // be pixels.
      if (reader.AtEnd()) {
        return Refused("damaged PBM: the file ends early");
      }
      const std::uint8_t digit = reader.Peek();
      if (digit != '0' && digit != '1') {
        return Refused("damaged PBM: a pixel is neither 0 nor 1");
      }
      reader.Skip();
      if (digit == '1') {
        picture.Set(x, y, true);
      }
    }
  }
  return {std::move(picture), {}};
}

}  // namespace

std::optional<ImageFileKind> ImageFileKindOf(const std::filesystem::path& path) {
  // A file named just ".png" has no extension by the rules of std::filesystem, so it gets no kind.
  const std::string ending = AsciiLower(path.extension().string());
  if (ending == ".png") {
    return ImageFileKind::Png;
  }
  if (ending == ".pbm") {
    return ImageFileKind::Pbm;
  }
  return std::nullopt;
}

std::vector<std::uint8_t> EncodeImage(const MonoBitmap& picture, ImageFileKind kind,
                                      std::optional<PixelDensity> density) {
  // The encoders rely on this check: TailMask needs a width of at least 1. The density is used for
  // PNG only.
  if (picture.width <= 0 || picture.height <= 0) {
    return {};
  }
  if (kind == ImageFileKind::Pbm) {
    return EncodePbm(picture);
  }
  std::vector<std::uint8_t> out;
  if (!EncodePng(picture, density, out)) {
    return {};
  }
  return out;
}

std::string WriteImageFile(const std::filesystem::path& path, const MonoBitmap& picture,
                           IfExists if_exists, std::optional<PixelDensity> density) {
  const auto kind = ImageFileKindOf(path);
  if (!kind) {
    return path.string() + ": unknown picture type (the name must end in .png or .pbm)";
  }
  // Tested apart from EncodeImage, which returns empty bytes for this case too, so that empty
  // bytes below can only mean a PNG failure.
  if (picture.width <= 0 || picture.height <= 0) {
    return path.string() + ": the picture has no pixels";
  }
  const std::vector<std::uint8_t> bytes = EncodeImage(picture, *kind, density);
  if (bytes.empty()) {
    return path.string() + ": the PNG library failed to encode the picture";
  }
  return WriteHostFileAtomically(path, bytes, if_exists);
}

ImageReadResult DecodeImage(std::span<const std::uint8_t> bytes) {
  if (bytes.size() >= PngSignature.size() &&
      std::equal(PngSignature.begin(), PngSignature.end(), bytes.begin())) {
    return DecodePng(bytes);
  }
  if (bytes.size() >= 2 && bytes[0] == 'P' && (bytes[1] == '1' || bytes[1] == '4')) {
    return DecodePbm(bytes);
  }
  return Refused("not a PBM (P1 or P4) or PNG picture");
}

namespace {

// The bytes of a picture file, or why not.
std::string ReadPictureBytes(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes) {
  // One byte more than allowed is asked for, so that a file over the limit can be told from one
  // exactly at it.
  if (std::string error = ReadHostFile(path, MaxImageFileBytes + 1, bytes); !error.empty()) {
    return error;
  }
  if (bytes.size() > MaxImageFileBytes) {
    return path.string() + ": the file is too large";
  }
  return {};
}

}  // namespace

ImageReadResult ReadImageFile(const std::filesystem::path& path) {
  std::vector<std::uint8_t> bytes;
  if (std::string error = ReadPictureBytes(path, bytes); !error.empty()) {
    return Refused(std::move(error));
  }
  ImageReadResult result = DecodeImage(bytes);
  // The decoders see only bytes, so the path is added to their messages here.
  if (!result.error.empty()) {
    result.error = path.string() + ": " + result.error;
  }
  return result;
}

GreyImageReadResult DecodeGreyImage(std::span<const std::uint8_t> bytes) {
  // PNG is caught before DecodeImage, which would reduce its greys to ink and paper.
  if (bytes.size() >= PngSignature.size() &&
      std::equal(PngSignature.begin(), PngSignature.end(), bytes.begin())) {
    return DecodeGreyPng(bytes);
  }
  ImageReadResult mono = DecodeImage(bytes);
  if (!mono.error.empty()) return GreyRefused(std::move(mono.error));
  const MonoBitmap& picture = mono.picture;
  // Starts all white at 255; the loop then sets only the ink pixels to 0.
  GreyImageReadResult grey{
      picture.width,
      picture.height,
      std::vector<std::uint8_t>(static_cast<std::size_t>(picture.width) * picture.height, 255),
      {}};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.Get(x, y)) grey.levels[static_cast<std::size_t>(y) * picture.width + x] = 0;
    }
  }
  return grey;
}

GreyImageReadResult ReadGreyImageFile(const std::filesystem::path& path) {
  std::vector<std::uint8_t> bytes;
  if (std::string error = ReadPictureBytes(path, bytes); !error.empty()) {
    return GreyRefused(std::move(error));
  }
  GreyImageReadResult result = DecodeGreyImage(bytes);
  if (!result.error.empty()) {
    result.error = path.string() + ": " + result.error;
  }
  return result;
}

}  // namespace platform
