/*
 * Turns the generator's command tail into three far addresses. One NumberReader keeps its position
 * across six calls, so the order of the calls decides which number is which.
 */
#include "curvegen/command_tail.h"

#include <algorithm>
#include <cstddef>

namespace curvegen {
namespace {

bool IsWhiteSpace(std::uint8_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

class NumberReader {
 public:
  explicit NumberReader(std::span<const std::uint8_t> text) : text_(text) {}

  std::uint16_t Next() {
    std::size_t at = pos_;
    while (at < text_.size() && IsWhiteSpace(text_[at])) ++at;
    bool negative = false;
    if (at < text_.size() && (text_[at] == '+' || text_[at] == '-')) {
      negative = text_[at] == '-';
      ++at;
    }
    std::uint16_t value = 0;
    const std::size_t digits_start = at;
    while (at < text_.size() && text_[at] >= '0' && text_[at] <= '9') {
      // Cutting to 16 bits at each digit gives the same result as reducing the whole number: 65537
      // reads as 1.
      value = static_cast<std::uint16_t>(value * 10u + (text_[at] - '0'));
      ++at;
    }
    // Without digits nothing is consumed, as a C number parse leaves its input.
    if (at == digits_start) return 0;
    // Moves only past a parsed number, so in "12 x 5" the "x" stops the reader and every later
    // call returns 0.
    pos_ = at;
    return negative ? static_cast<std::uint16_t>(0u - value) : value;
  }

 private:
  std::span<const std::uint8_t> text_;
  std::size_t pos_ = 0;
};

}  // namespace

CurveAddresses ParseCommandTail(std::span<const std::uint8_t> tail) {
  std::span<const std::uint8_t> text;
  if (!tail.empty()) text = tail.subspan(1, std::min<std::size_t>(tail[0], tail.size() - 1));
  NumberReader reader(text);
  std::array<std::uint16_t, 6> numbers{};
  for (auto& number : numbers) number = reader.Next();
  // The text gives offset before segment, SegOff takes the segment first, hence the swapped
  // indexes.
  return {{numbers[1], numbers[0]}, {numbers[3], numbers[2]}, {numbers[5], numbers[4]}};
}

}  // namespace curvegen
