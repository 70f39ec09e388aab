/*
 * Turns the text of printer configuration fields and panel magnifications into the numbers held in
 * PrintParameters. ParseField picks the rule for a field, has ReadFieldNumbers split the text, and
 * checks the count and range before it stores anything. The scales are derived from mx and my as
 * they stand at that moment, so those must be set, and not zero, before HP and VP are parsed.
 */
#include "formats/print_parameters.h"

namespace formats {
namespace {

constexpr std::size_t MaxNumberChars = 4;

bool EndsNumber(char c) { return c == ',' || c == ' ' || c == '\r' || c == '\n'; }

std::uint8_t LowByte(std::uint16_t value) { return static_cast<std::uint8_t>(value & 0xFF); }

}  // namespace

// `count` may be at most 3, the size of `values`. One character ends a number, so "27, 76" gives
// only 27: the blank after the comma starts an empty number.
ReadNumbers ReadFieldNumbers(std::string_view value, std::uint8_t count) {
  ReadNumbers numbers;
  std::size_t at = 0;
  while (numbers.count < count) {
    std::size_t length = 0;
    std::uint16_t number = 0;
    bool digits_only = true;
    while (at + length < value.size() && !EndsNumber(value[at + length])) {
      const char c = value[at + length];
      if (c < '0' || c > '9') digits_only = false;
      // Only four characters are accumulated, so 9999 is the largest number and fits 16 bits;
      // length still counts on, to expose a longer one.
      if (length < MaxNumberChars) number = static_cast<std::uint16_t>(number * 10 + (c - '0'));
      ++length;
    }
    if (length == 0 || length > MaxNumberChars) break;
    numbers.values[numbers.count++] = digits_only ? number : 0;
    // This may step one past the text's end; the next pass then finds length 0 and stops.
    at += length + 1;  // past the character that ended the number
  }
  return numbers;
}

// Blanks are skipped even between digits, so "1 2" reads as 12.
std::uint8_t ReadMagnification(std::string_view text, std::uint8_t largest, std::uint8_t previous) {
  int value = 0;
  bool digits = false;
  for (const char c : text) {
    if (c == ' ') continue;
    if (c < '0' || c > '9') return previous;
    value = value * 10 + (c - '0');
    digits = true;
  }
  return digits && value >= 1 && value <= largest ? static_cast<std::uint8_t>(value) : previous;
}

bool ParseField(ConfigurationField field, std::string_view value, PrintParameters& parameters) {
  switch (field) {
    case ConfigurationField::Dh: {
      const ReadNumbers numbers = ReadFieldNumbers(value, 3);
      // A byte that does not read keeps the one the previous value gave.
      for (std::uint8_t i = 0; i < numbers.count; ++i)
        parameters.dh[i] = LowByte(numbers.values[i]);
      // With fewer than three numbers the third byte stays stored but falls outside the length.
      parameters.dh_length = numbers.count == 3 ? 3 : 2;
      return true;
    }
    case ConfigurationField::Dv:
    case ConfigurationField::Nr: {
      const ReadNumbers numbers = ReadFieldNumbers(value, 3);
      if (numbers.count < 3) return false;
      auto& bytes = field == ConfigurationField::Dv ? parameters.dv : parameters.nr;
      // Numbers above 255 wrap: 300 is stored as 44.
      for (std::size_t i = 0; i < 3; ++i) bytes[i] = LowByte(numbers.values[i]);
      return true;
    }
    case ConfigurationField::Np: {
      const ReadNumbers numbers = ReadFieldNumbers(value, 1);
      if (numbers.count < 1) return false;
      parameters.np = numbers.values[0];
      return true;
    }
    case ConfigurationField::Hp: {
      const ReadNumbers numbers = ReadFieldNumbers(value, 1);
      // A number with a non-digit arrives as 0 and fails this range too.
      if (numbers.count < 1 || numbers.values[0] < 51 || numbers.values[0] > 399) return false;
      parameters.hp = numbers.values[0];
      parameters.horizontal_scale = ScaleOf(parameters.hp, parameters.mx);
      return true;
    }
    case ConfigurationField::Vp: {
      const ReadNumbers numbers = ReadFieldNumbers(value, 1);
      if (numbers.count < 1 || numbers.values[0] <= 50) return false;
      parameters.vp = numbers.values[0];
      parameters.vertical_scale = ScaleOf(parameters.vp, parameters.my);
      return true;
    }
  }
  return false;
}

}  // namespace formats
