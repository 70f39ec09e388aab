#include "tools/pictures/decimal_text.h"

#include <array>
#include <cmath>

namespace tools::pictures {

void AppendDecimal(std::string& text, double value, int places) {
  static constexpr std::array<double, 7> Scales = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
  // Whole units of the last place, so that -0.0004 comes out as "0", not "-0".
  AppendFixed(text, std::llround(value * Scales[places]), places);
}

void AppendFixed(std::string& text, std::int64_t units, int places) {
  if (units < 0) {
    text += '-';
    units = -units;
  }
  char digits[24];
  int length = 0;
  // The digits from the last place up, with the point where the places end.
  bool fraction = false;
  for (int place = 0; place < places; ++place) {
    const int digit = static_cast<int>(units % 10);
    units /= 10;
    if (digit != 0 || fraction) {
      digits[length++] = static_cast<char>('0' + digit);
      fraction = true;
    }
  }
  if (fraction) digits[length++] = '.';
  do {
    digits[length++] = static_cast<char>('0' + units % 10);
    units /= 10;
  } while (units != 0);
  while (length > 0) text += digits[--length];
}

}  // namespace tools::pictures
