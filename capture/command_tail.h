#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace capture {

// The target drive named by a command tail (the length byte, then the text): the tail must be
// two characters long with a drive letter A..D or a..d as its second. Gives the DOS drive number
// 1..4 (1 = A:), or nullopt for any other tail.
std::optional<std::uint8_t> TargetDriveOf(std::span<const std::uint8_t> tail);

}  // namespace capture
