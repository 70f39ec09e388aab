#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace capture {

// The mark an installed MIKCOP carries in its Print Screen handler, right after the stub header
// the machine writes: "MIKCOP" and two zero bytes.
constexpr std::array<std::uint8_t, 8> InstalledSignature = {'M', 'I', 'K', 'C', 'O', 'P', 0, 0};

// How far into the handler the Print Screen vector points at a second copy looks for the mark.
constexpr std::size_t SignatureSearchBytes = 200;

// True when the signature lies whole anywhere in `handler_bytes` (the first bytes of a handler).
bool HoldsInstalledSignature(std::span<const std::uint8_t> handler_bytes);

}  // namespace capture
