#include "tools/pictures/decimal_text.h"

#include <charconv>
#include <cmath>

namespace tools::pictures {

void AppendDecimal(std::string& text, double value, int places) {
  // Rounded first, so that -0.0004 does not come out as "-0".
  const double scale = std::pow(10.0, places);
  double rounded = std::round(value * scale) / scale;
  if (rounded == 0) rounded = 0;
  char digits[64];
  const auto [end, error] =
      std::to_chars(digits, digits + sizeof digits, rounded, std::chars_format::fixed, places);
  std::string_view number(digits, error == std::errc() ? end - digits : 0);
  if (number.find('.') != std::string_view::npos) {
    while (number.back() == '0') number.remove_suffix(1);
    if (number.back() == '.') number.remove_suffix(1);
  }
  text += number;
}

}  // namespace tools::pictures
