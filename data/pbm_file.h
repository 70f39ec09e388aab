#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/bitmap.h"

namespace data {

// Decodes a portable bitmap, raw ("P4") or plain ("P1"), 1 = ink. Returns nothing and fills
// `error` when the header is malformed, a size is zero or above 4096, or the pixels are short.
std::optional<Bitmap> ParsePbm(std::span<const std::uint8_t> bytes, std::string& error);

// Reads a portable bitmap file.
std::optional<Bitmap> ReadPbmFile(const std::string& path, std::string& error);

// Encodes a picture as a raw ("P4") portable bitmap.
std::vector<std::uint8_t> EncodePbm(const Bitmap& picture);

}  // namespace data
