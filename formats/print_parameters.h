#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The numeric print parameters that the active printer configuration and the panel header
// give, and the reading of a configuration field's value text.
namespace formats {

constexpr std::size_t FieldValueChars = 9;  // the value characters after " XX="

struct PrintParameters {
  std::uint8_t mx = 1;                         // printer dots per panel pixel across, 1..20
  std::uint8_t my = 1;                         // pin rows per panel row, 1..40
  std::array<std::uint8_t, 3> dh{27, 76, 0};   // graphics command before each line's counts
  std::uint8_t dh_length = 2;                  // 2 or 3
  std::array<std::uint8_t, 3> dv{27, 65, 8};   // line spacing for graphics lines
  std::uint16_t np = 960;                      // printer dots per line: one strip's width
  std::array<std::uint8_t, 3> nr{27, 65, 12};  // normal line spacing, sent at the end
  std::uint16_t hp = 120;                      // horizontal dots per inch
  std::uint16_t vp = 72;                       // vertical dots per inch
  // Panel pixels per metre of print, across and down (exchanged for sideways prints).
  std::uint32_t horizontal_scale = 4724;
  std::uint32_t vertical_scale = 2835;
};

// The largest magnifications a panel header can ask for.
constexpr std::uint8_t LargestMx = 20;
constexpr std::uint8_t LargestMy = 40;

// A magnification's header characters: blanks skipped, digits only, within 1..largest;
// anything else keeps `previous`.
std::uint8_t ReadMagnification(std::string_view text, std::uint8_t largest, std::uint8_t previous);

// Which of the six configuration fields a text belongs to, in record order.
enum class ConfigurationField : std::uint8_t { Dh, Dv, Np, Nr, Hp, Vp };

// Pixels per metre of print at `dots_per_inch` and `magnification`: dots per inch x 10000 /
// (254 x magnification), plus 1 when the remainder is 127 or more whatever the divisor.
constexpr std::uint32_t ScaleOf(std::uint32_t dots_per_inch, std::uint32_t magnification) {
  const std::uint32_t divisor = 254 * magnification;
  const std::uint32_t product = dots_per_inch * 10000;
  return product / divisor + (product % divisor >= 127 ? 1 : 0);
}

// Up to `count` numbers of a value text, each 1 to 4 characters ended by a comma, a space, CR,
// LF or the text's end; a character other than a digit inside a number makes it 0. Reading
// stops at the first number that is empty or 5 or more characters long.
struct ReadNumbers {
  std::array<std::uint16_t, 3> values{};
  std::uint8_t count = 0;  // how many numbers read well, from the first
};
ReadNumbers ReadFieldNumbers(std::string_view value, std::uint8_t count);

// Reads `value` as field `field` into `parameters`: DV and NR need three numbers, NP one, HP one
// in 51..399, VP one above 50; DH takes each of its three numbers that reads (its length is 3
// only when the third does) and never fails. HP and VP recompute their scale from MX or MY.
// Returns false, changing nothing, when the field does not read.
bool ParseField(ConfigurationField field, std::string_view value, PrintParameters& parameters);

}  // namespace formats
