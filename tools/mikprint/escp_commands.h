#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "tools/mikprint/printed_paper.h"

// Facts of the ESC/P command set that the interpreter needs: the bit-image densities, how many
// argument bytes the commands that print nothing here take, and how a skipped sequence is
// named for people.
namespace tools::mikprint {

constexpr std::uint8_t Esc = 0x1B;
constexpr std::uint8_t CarriageReturn = 0x0D;
constexpr std::uint8_t LineFeed = 0x0A;
constexpr std::uint8_t FormFeed = 0x0C;

struct Density {
  int dots_per_inch = 0;
  DotLayout layout = DotLayout::PinColumns8;
};

// ESC * m: the 9-pin densities 0..7 and the 24-pin ones; empty for any other m.
std::optional<Density> BitImageDensity(std::uint8_t m);

// ESC/P commands that change nothing a bit image shows (type styles, character sets, margins
// of text), by the number of argument bytes they take.
bool TakesNoArgument(std::uint8_t c);
bool TakesOneArgument(std::uint8_t c);

// Control codes that only matter to text, which is not drawn.
bool IsSilentControl(std::uint8_t c);

// Up to 12 bytes for people: "ESC '~'", "0x1C 'G'".
std::string Describe(std::span<const std::uint8_t> bytes);

}  // namespace tools::mikprint
