#pragma once

#include <array>
#include <cstdint>

namespace data {

// The start-up picture as the editor's data holds it: the 16,000 bytes of video memory offsets
// 0..15,999 in mode 6, each XORed with a running key. Before each byte the key grows by
// StartupKeyStep (8 bits, wrapping), starting from StartupKeyStart: key = key + step; byte ^= key.
constexpr std::uint8_t StartupKeyStart = 0xC3;
constexpr std::uint8_t StartupKeyStep = 0x35;

extern const std::array<std::uint8_t, 16000> ScrambledStartupImage;

}  // namespace data
