#include "editor/text/escape_sequences.h"

#include <array>
#include <utility>

namespace editor::text {
namespace {

// The dot-matrix commands a text prepared for the printer may carry, with their parameter
// bytes: ESC W n (double width), ESC 4 (italic), ESC K n1 n2 (bit image), and so on.
constexpr std::array<std::pair<char, int>, 35> EscapeCommands = {{
    {'W', 1}, {'[', 1}, {'-', 1}, {'4', 0}, {'5', 0}, {'E', 0}, {'F', 0}, {'S', 1}, {'T', 0},
    {'G', 0}, {'H', 0}, {'0', 0}, {'1', 0}, {'2', 0}, {'3', 1}, {'A', 1}, {'J', 1}, {'D', 1},
    {'B', 1}, {'C', 1}, {'N', 1}, {'O', 0}, {'Q', 1}, {'=', 0}, {'>', 0}, {'#', 0}, {'K', 2},
    {'L', 2}, {'Y', 2}, {'Z', 2}, {'<', 0}, {'U', 1}, {'8', 0}, {'9', 0}, {'@', 0},
}};

}  // namespace

int EscapeParameterBytes(std::uint8_t command) {
  for (const auto& [known, parameters] : EscapeCommands) {
    if (static_cast<std::uint8_t>(known) == command) return parameters;
  }
  return 0;
}

}  // namespace editor::text
