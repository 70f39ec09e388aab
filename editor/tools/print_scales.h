#pragma once

#include <cstdint>
#include <string>

#include "formats/configuration_area.h"
#include "formats/panel_header.h"

// How many panel pixels make a metre of print: what the block size readout divides by.
namespace editor::tools {

struct PrintScales {
  std::uint16_t horizontal = 0;  // panel pixels per metre across the print
  std::uint16_t vertical = 0;    // panel pixels per metre down the print
};

// The scale of `dots_per_inch` printer dots per inch at `magnification` dots per panel pixel:
// dots per inch x 10000 / (254 x magnification), rounded up from a remainder of 127 whatever
// the divisor. HP 120 at MX 1 gives 4724, VP 72 at MY 1 gives 2835.
constexpr std::uint16_t PrintScale(std::uint32_t dots_per_inch, std::uint32_t magnification) {
  const std::uint32_t divisor = 254 * magnification;
  const std::uint32_t quotient = dots_per_inch * 10000 / divisor;
  return static_cast<std::uint16_t>(quotient + (dots_per_inch * 10000 % divisor >= 127 ? 1 : 0));
}

// The scales of the configuration the panel header names (or, when no record has that name,
// the current configuration, and record 1 when the current number is not below the count),
// from its HP and VP fields and the header's MX and MY, exchanged when the print side is "S".
// A field that does not read as a number in its range keeps the built-in value (HP 120,
// VP 72, MX and MY 1).
PrintScales ActivePrintScales(const formats::ConfigurationArea& area,
                              const formats::PanelHeader& header);

// The readout of a block `width` by `height` panel pixels: "[wwww,hhhh]", the millimetres of
// print, each the last four of six digits. The width rounds up from half the scale, the height
// only above half.
std::string BlockSizeText(int width, int height, PrintScales scales);

}  // namespace editor::tools
