#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tools/mikprint/printed_paper.h"

// Facts of the ESC/P command set that the interpreter needs: the bit-image densities, how many
// argument bytes the commands that print nothing here take, and how a skipped sequence is
// named for people.
namespace tools::mikprint {

constexpr std::uint8_t Esc = 0x1B;
constexpr std::uint8_t CarriageReturn = 0x0D;
constexpr std::uint8_t LineFeed = 0x0A;
constexpr std::uint8_t FormFeed = 0x0C;
constexpr std::uint8_t HorizontalTab = 0x09;
constexpr std::uint8_t VerticalTab = 0x0B;
constexpr std::uint8_t ShiftIn = 0x0F;         // condensed type
constexpr std::uint8_t DeviceControl2 = 0x12;  // condensed type off

struct Density {
  int dots_per_inch = 0;
  DotLayout layout = DotLayout::PinColumns8;
};

// ESC * m: the 9-pin densities 0..7 and the 24-pin ones; empty for any other m.
std::optional<Density> BitImageDensity(std::uint8_t m);

// The ESC * modes that ESC K, L, Y and Z print in, in that order: 60, 120, 120 (at double
// speed) and 240 dots per inch, until ESC ? gives one another.
using ShortBitImageModes = std::array<std::uint8_t, 4>;
constexpr ShortBitImageModes DefaultShortBitImageModes = {0, 1, 2, 3};

// The density of ESC K, L, Y or Z (`command`).
Density ShortBitImageDensity(std::uint8_t command, const ShortBitImageModes& modes);

// ESC ? n m: gives ESC n (K, L, Y or Z) the mode m; false, and nothing changed, for another
// n or a mode with no density.
bool ReassignShortBitImage(std::uint8_t command, std::uint8_t mode, ShortBitImageModes& modes);

// The argument bytes of ESC D and ESC B from `at`: ascending column or line numbers ended by NUL,
// or by one not above the one before (which ends the list and is taken with it), or by the end
// of the bytes. Past `most` numbers the rest are read and dropped.
struct TabStopList {
  std::vector<int> stops;
  std::size_t end = 0;  // the offset past the list
};
TabStopList ReadTabStops(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t most);

// ESC/P commands that change nothing a bit image shows (type styles, character sets, margins
// of text), by the number of argument bytes they take.
bool TakesNoArgument(std::uint8_t c);
bool TakesOneArgument(std::uint8_t c);

// Control codes that only matter to text, which is not drawn (not HT and VT, which move the
// head, nor SI and DC2, which set the pitch tab stops are measured in).
bool IsSilentControl(std::uint8_t c);

// Up to 12 bytes for people: "ESC '~'", "0x1C 'G'".
std::string Describe(std::span<const std::uint8_t> bytes);

}  // namespace tools::mikprint
