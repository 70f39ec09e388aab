/*
 * Answers questions about ESC/P bytes from small fixed tables and reads the one argument list
 * whose length varies. BitImageDensity decides which modes exist, and both short bit-image
 * functions lean on it, over a mode table that the caller owns and passes in. Nothing here keeps
 * state between calls.
 */
#include "tools/mikprint/escp_commands.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace tools::mikprint {

std::optional<Density> BitImageDensity(std::uint8_t m) {
  constexpr int NinePin[] = {60, 120, 120, 240, 80, 72, 90, 144};
  // The test keeps the index inside the table of eight: m = 5 gives 72 dots per inch, and 8 falls
  // to the switch.
  if (m < 8) return Density{NinePin[m], DotLayout::PinColumns8};
  switch (m) {
    case 32:
      return Density{60, DotLayout::PinColumns24};
    case 33:
      return Density{120, DotLayout::PinColumns24};
    case 38:
      return Density{90, DotLayout::PinColumns24};
    case 39:
      return Density{180, DotLayout::PinColumns24};
    case 40:
      return Density{360, DotLayout::PinColumns24};
    default:
      return std::nullopt;
  }
}

namespace {

// The place of ESC K, L, Y or Z in ShortBitImageModes, or -1.
int ShortBitImageIndex(std::uint8_t command) {
  const std::size_t at = std::string_view("KLYZ").find(static_cast<char>(command));
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

// Gives a density for whatever it is handed: an unknown command reads the first mode, as ESC K
// does, and a mode with no density prints as 60 dots per inch in columns of 8 pins.
Density ShortBitImageDensity(std::uint8_t command, const ShortBitImageModes& modes) {
  const int index = ShortBitImageIndex(command);
  const std::optional<Density> density =
      BitImageDensity(modes[static_cast<std::size_t>(index < 0 ? 0 : index)]);
  return density ? *density : Density{60};
}

bool ReassignShortBitImage(std::uint8_t command, std::uint8_t mode, ShortBitImageModes& modes) {
  const int index = ShortBitImageIndex(command);
  // Both tests come before the write, so a refused pair leaves the table as it was.
  if (index < 0 || !BitImageDensity(mode)) return false;
  modes[static_cast<std::size_t>(index)] = mode;
  return true;
}

TabStopList ReadTabStops(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t most) {
  TabStopList read;
  while (at < bytes.size()) {
    const int n = bytes[at++];
    if (n == 0 || (!read.stops.empty() && n <= read.stops.back())) break;
    if (read.stops.size() < most) read.stops.push_back(n);
  }
  // An `at` already past the bytes skips the loop, and the end comes back inside them.
  read.end = std::min(at, bytes.size());
  return read;
}

bool TakesNoArgument(std::uint8_t c) {
  return std::string_view("FGH4589<OT").find(static_cast<char>(c)) != std::string_view::npos;
}
bool TakesOneArgument(std::uint8_t c) {
  return std::string_view("!-WxktRUQpSNsI67qrw").find(static_cast<char>(c)) !=
         std::string_view::npos;
}

bool IsSilentControl(std::uint8_t c) {
  return c < 0x20 && c != Esc && c != CarriageReturn && c != LineFeed && c != FormFeed &&
         c != HorizontalTab && c != VerticalTab && c != ShiftIn && c != DeviceControl2;
}

std::string Describe(std::span<const std::uint8_t> bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size() && i < 12; ++i) {
    if (!text.empty()) text += ' ';
    const std::uint8_t c = bytes[i];
    // Only ESC has a name; a space shows as 0x20, since the quoted range starts above it.
    if (c == Esc) {
      text += "ESC";
    } else if (c > 0x20 && c < 0x7F) {
      text += '\'';
      text += static_cast<char>(c);
      text += '\'';
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", c);
      text += hex;
    }
  }
  return text;
}

}  // namespace tools::mikprint
