#include "tools/mikprint/pcl_commands.h"

#include <algorithm>
#include <string_view>

namespace tools::mikprint {
namespace {

struct Command {
  char prefix;
  char group;
  char parameter;
};

constexpr std::string_view UniversalExit = "\x1b%-12345X";
constexpr std::string_view PjlLineStart = "@PJL";

bool StartsWith(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view text) {
  return bytes.size() - at >= text.size() &&
         std::equal(text.begin(), text.end(), bytes.begin() + static_cast<long>(at));
}

bool Listed(std::initializer_list<Command> commands, char prefix, char group, char parameter) {
  for (const Command& c : commands) {
    if (c.prefix == prefix && c.group == group && c.parameter == parameter) return true;
  }
  return false;
}

}  // namespace

std::size_t JobHeaderEnd(std::span<const std::uint8_t> bytes, std::size_t at) {
  if (!StartsWith(bytes, at, UniversalExit)) return at;
  at += UniversalExit.size();
  while (StartsWith(bytes, at, PjlLineStart)) {
    const auto end = std::find(bytes.begin() + static_cast<long>(at), bytes.end(), '\n');
    at = end == bytes.end() ? bytes.size() : static_cast<std::size_t>(end - bytes.begin()) + 1;
  }
  return at;
}

std::optional<pages::PaperSize> PclPageSize(int code) {
  switch (code) {
    case 1:  // executive, 7 1/4 x 10 1/2 inches
      return pages::PaperSize{1842, 2667};
    case 2:
      return pages::Letter;
    case 3:  // legal, 8 1/2 x 14 inches
      return pages::PaperSize{2159, 3556};
    case 6:  // ledger, 11 x 17 inches
      return pages::PaperSize{2794, 4318};
    case 25:  // A5
      return pages::PaperSize{1480, 2100};
    case 26:
      return pages::A4;
    case 27:
      return pages::A3;
    case 45:  // JIS B5
      return pages::PaperSize{1820, 2570};
    case 46:  // JIS B4
      return pages::PaperSize{2570, 3640};
    case 80:  // Monarch envelope, 3 7/8 x 7 1/2 inches
      return pages::PaperSize{984, 1905};
    case 81:  // Commercial 10 envelope, 4 1/8 x 9 1/2 inches
      return pages::PaperSize{1048, 2413};
    case 90:  // DL envelope
      return pages::PaperSize{1100, 2200};
    case 91:  // C5 envelope
      return pages::PaperSize{1620, 2290};
    case 100:  // B5 envelope
      return pages::PaperSize{1760, 2500};
    default:
      return std::nullopt;
  }
}

bool CarriesData(char prefix, char group, char parameter) {
  return Listed({{'*', 'b', 'W'},   // a raster row
                 {'*', 'b', 'V'},   // one plane of a raster row
                 {'(', 's', 'W'},   // a downloaded character
                 {')', 's', 'W'},   // a font header
                 {'(', 'f', 'W'},   // a symbol set
                 {'&', 'p', 'X'},   // transparent print data
                 {'*', 'c', 'W'},   // a user pattern
                 {'*', 'g', 'W'},   // the raster data configuration
                 {'*', 'v', 'W'},   // the image data configuration
                 {'*', 'o', 'W'},   // driver configuration
                 {'*', 'l', 'W'},   // a colour lookup table
                 {'*', 'm', 'W'},   // a dither matrix
                 {'&', 'b', 'W'},   // an AppleTalk configuration
                 {'&', 'n', 'W'}},  // an alphanumeric identifier
                prefix, group, parameter);
}

bool ChangesNothingDrawn(char prefix, char group, char parameter) {
  return Listed({{'&', 'l', 'X'},   // copies
                 {'&', 'l', 'L'},   // perforation skip
                 {'&', 'l', 'H'},   // paper source
                 {'&', 'l', 'M'},   // media type
                 {'&', 'l', 'S'},   // simplex or duplex
                 {'&', 'l', 'G'},   // output bin
                 {'&', 'l', 'T'},   // job separation
                 {'&', 'l', 'U'},   // left registration: lines the printer up with its paper
                 {'&', 'l', 'Z'},   // top registration
                 {'&', 'k', 'W'},   // print direction (DeskJet)
                 {'*', 'r', 'F'},   // raster presentation
                 {'*', 'o', 'D'},   // ink depletion (DeskJet)
                 {'*', 'o', 'M'},   // print quality
                 {'*', 'o', 'Q'},   // print quality
                 {'*', 't', 'J'},   // render algorithm
                 {'*', 'v', 'T'},   // the current pattern: the raster is drawn black
                 {'*', 'v', 'N'},   // source transparency
                 {'*', 'v', 'O'}},  // pattern transparency
                prefix, group, parameter);
}

}  // namespace tools::mikprint
