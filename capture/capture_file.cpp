#include "capture/capture_file.h"

#include <algorithm>
#include <string_view>

namespace capture {
namespace {

// "MIKCOP_" and the letter fill the eight name characters; "TEL" is the extension.
constexpr std::string_view NameStem = "MIKCOP_";
constexpr std::string_view Extension = "TEL";

}  // namespace

char NextCaptureLetter(char letter) {
  return letter >= LastCaptureLetter ? FirstCaptureLetter : static_cast<char>(letter + 1);
}

std::array<std::uint8_t, 11> CaptureFcbName(char letter) {
  std::array<std::uint8_t, 11> field{};
  auto at = std::copy(NameStem.begin(), NameStem.end(), field.begin());
  *at++ = static_cast<std::uint8_t>(letter);
  std::copy(Extension.begin(), Extension.end(), at);
  return field;
}

}  // namespace capture
