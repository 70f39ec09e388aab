#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/mono_bitmap.h"

// The cut file as a one-bit picture and back, for the panel tool.
namespace formats {

// The largest cut the editor takes, and so pastes whole: the screen's 640 x 192 drawing rows.
constexpr int LargestCutWidthPx = 640;
constexpr int LargestCutRows = 192;

// The cut file of `picture` (at least 1 x 1 pixels; of a larger one than a cut holds, its
// top-left 640 x 192) as the editor writes one: bit offset 0, each row's pixels and a spare
// zero byte, the file filled with zeros to a multiple of 512.
std::vector<std::uint8_t> EncodeCutFile(const platform::MonoBitmap& picture);

// The picture a cut file holds; empty when its header is not sound, the cut is empty, or the
// file ends before its rows do. Bytes past the rows are filler.
std::optional<platform::MonoBitmap> DecodeCutFile(std::span<const std::uint8_t> file);

}  // namespace formats
