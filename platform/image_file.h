#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/host_file.h"
#include "platform/mono_bitmap.h"

// Pictures on the host: one-bit pictures written as PNG or PBM for screen and panel dumps,
// and PNG or PBM pictures read back as ink and paper.
namespace platform {

enum class ImageFileKind { Png, Pbm };

// Pictures larger than this, or files larger than this, are refused when read.
constexpr int MaxImageSidePx = 32768;
constexpr std::size_t MaxImagePixels = std::size_t{1} << 26;
constexpr std::size_t MaxImageFileBytes = std::size_t{64} << 20;

// The kind that a file name asks for by its ending, ".png" or ".pbm" in any case; empty for
// any other name.
std::optional<ImageFileKind> ImageFileKindOf(const std::filesystem::path& path);

// How large a PNG's pixels are meant to be (its pHYs chunk): pixels per metre across and down.
struct PixelDensity {
  std::uint32_t across_per_metre = 0;
  std::uint32_t down_per_metre = 0;
};

// The density of pixels `across` and `down` to the inch, in whole pixels per metre.
inline PixelDensity DensityPerInch(double across, double down) {
  const auto per_metre = [](double per_inch) {
    return static_cast<std::uint32_t>(std::lround(per_inch / 0.0254));
  };
  return {per_metre(across), per_metre(down)};
}

// The picture as a PNG (1-bit greyscale, with `density` when given) or a binary PBM (P4) file,
// ink black on white. Empty when the picture has no pixels or the PNG library fails.
std::vector<std::uint8_t> EncodeImage(const MonoBitmap& picture, ImageFileKind kind,
                                      std::optional<PixelDensity> density = std::nullopt);

// Writes the picture to `path` in the kind its ending asks for, never leaving a half-written
// file there. Returns an empty string on success, otherwise a message that names the path.
std::string WriteImageFile(const std::filesystem::path& path, const MonoBitmap& picture,
                           IfExists if_exists, std::optional<PixelDensity> density = std::nullopt);

// A picture read from a file, or why it could not be read (then `picture` is empty).
struct ImageReadResult {
  MonoBitmap picture;
  std::string error;
};

// Decodes a PBM (P1 or P4) or PNG (any colour type; pixels darker than half grey become ink,
// transparent ones count as white paper) by its content. Damaged or truncated input gives an
// error, never a partial picture.
ImageReadResult DecodeImage(std::span<const std::uint8_t> bytes);

// Reads and decodes the picture file `path`; errors name the path.
ImageReadResult ReadImageFile(const std::filesystem::path& path);

// A picture read in grey, row by row, one level a pixel from 0 black to 255 white, or why it
// could not be read (then `levels` is empty).
struct GreyImageReadResult {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> levels;
  std::string error;
};

// Decodes a PNG of any colour type and depth (palette, grey, RGB, 16 bits; transparent parts
// over white paper) into its grey levels, or a PBM into black and white.
GreyImageReadResult DecodeGreyImage(std::span<const std::uint8_t> bytes);

// Reads and decodes the picture file `path` in grey; errors name the path.
GreyImageReadResult ReadGreyImageFile(const std::filesystem::path& path);

}  // namespace platform
