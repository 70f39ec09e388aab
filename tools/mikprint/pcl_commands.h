#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "tools/pages/paper.h"

// Facts of the PCL command set that the interpreter needs beyond the raster itself: the paper
// sizes ESC&l#A names, the commands followed by data bytes, and those that change nothing a
// page of dots shows.
namespace tools::mikprint {

// A PJL job header at `at`: the universal exit ESC %-12345X and the lines after it that start
// "@PJL", the job's settings for the printer's panel. The offset past it, or `at` when no
// universal exit stands there.
std::size_t JobHeaderEnd(std::span<const std::uint8_t> bytes, std::size_t at);

// ESC&l#A: the sheet of a page size code (letter 2, A4 26, ...), portrait; empty for a code
// not known here.
std::optional<pages::PaperSize> PclPageSize(int code);

// A command whose value counts the data bytes after it (ESC*b#W, ESC(s#W, ESC&p#X, ...).
bool CarriesData(char prefix, char group, char parameter);

// A command read and obeyed by leaving the page alone: copies, paper source and kind,
// duplex, print quality, registration offsets, raster presentation.
bool ChangesNothingDrawn(char prefix, char group, char parameter);

}  // namespace tools::mikprint
