#include "capture/command_tail.h"

namespace capture {
namespace {

constexpr std::uint8_t TailLength = 2;
constexpr std::uint8_t LastDriveLetter = 'D';

}  // namespace

std::optional<std::uint8_t> TargetDriveOf(std::span<const std::uint8_t> tail) {
  // The first character is whatever separated the letter from the program's name: DOS gives a
  // blank after "MIKCOP", but the check is on the length and the letter alone.
  if (tail.size() < 1u + TailLength || tail[0] != TailLength) return std::nullopt;
  std::uint8_t letter = tail[2];
  if (letter >= 'a' && letter <= 'z') letter = static_cast<std::uint8_t>(letter - 'a' + 'A');
  if (letter < 'A' || letter > LastDriveLetter) return std::nullopt;
  return static_cast<std::uint8_t>(letter - 'A' + 1);
}

}  // namespace capture
