/*
 * Recognizes the start of a parameterized PCL command and reads its pairs one at a time. No state
 * is kept between calls: the caller passes the `end` of one pair as the `at` of the next, with the
 * same prefix and group, until `last` is set.
 */
#include "tools/mikprint/pcl_parameter.h"

namespace tools::mikprint {
namespace {

constexpr std::uint8_t Esc = 0x1B;
constexpr std::int64_t LargestValue = 999999999;

bool IsParameterCharacter(std::uint8_t c) { return c >= 0x21 && c <= 0x2F; }
bool IsGroupCharacter(std::uint8_t c) { return c >= 0x60 && c <= 0x7E; }
bool IsDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }

}  // namespace

bool StartsPclCommand(std::span<const std::uint8_t> bytes, std::size_t at) {
  // The length is tested first, so the three reads stay inside the bytes.
  return at + 2 < bytes.size() && bytes[at] == Esc && IsParameterCharacter(bytes[at + 1]) &&
         IsGroupCharacter(bytes[at + 2]);
}

std::optional<PclParameter> ReadPclParameter(std::span<const std::uint8_t> bytes, std::size_t at,
                                             char prefix, char group) {
  PclParameter read{.prefix = prefix, .group = group};
  bool negative = false;
  if (at < bytes.size() && (bytes[at] == '+' || bytes[at] == '-')) {
    read.sign = true;
    negative = bytes[at++] == '-';
  }
  for (; at < bytes.size() && IsDigit(bytes[at]); ++at) {
    if (read.value <= LargestValue / 10) read.value = read.value * 10 + (bytes[at] - '0');
  }
  if (read.value > LargestValue) read.value = LargestValue;
  // The fraction is read past and dropped: no command here takes one.
  if (at < bytes.size() && bytes[at] == '.') {
    for (++at; at < bytes.size() && IsDigit(bytes[at]);) ++at;
  }
  // A value with no parameter character after it is no pair. The digits may be missing, though:
  // "B" alone reads as value 0.
  if (at >= bytes.size()) return std::nullopt;
  const std::uint8_t c = bytes[at];
  if (c >= 0x60 && c <= 0x7E) {
    // 'r' (0x72) becomes 'R' (0x52), and `last` stays false because another pair follows.
    read.parameter = static_cast<char>(c - 0x20);
  } else if (c >= 0x40 && c <= 0x5E) {
    read.parameter = static_cast<char>(c);
    read.last = true;
  } else {
    return std::nullopt;
  }
  if (negative) read.value = -read.value;
  read.end = at + 1;
  return read;
}

}  // namespace tools::mikprint
