#include "batchlister/command_tail.h"

#include <algorithm>

namespace batchlister {
namespace {

constexpr std::size_t NameStart = 2;  // after the length byte and the blank
constexpr std::uint8_t LineFeed = 0x0A;
constexpr std::uint8_t CarriageReturn = 0x0D;

// Host paths reach the program with "/" as well as "\": both separate directories here.
bool IsSeparator(std::uint8_t c) { return c == '\\' || c == '/' || c == ':'; }

}  // namespace

FirstPanel ReadCommandTail(std::span<const std::uint8_t> tail_area) {
  FirstPanel first;
  const std::span<const std::uint8_t> area =
      tail_area.first(std::min(tail_area.size(), TailAreaBytes));
  if (area.empty()) return first;
  const std::size_t length = std::min<std::size_t>(area[0], MaxTailCharacters);
  if (length < 2) return first;
  first.present = true;

  // The editor counts only the name in the length byte, so tail position n is the name's
  // second-to-last character; a separator in the last place would name no panel anyway.
  std::size_t base = NameStart;
  for (std::size_t i = std::min(length, area.size() - 1); i >= NameStart; --i) {
    if (IsSeparator(area[i])) {
      base = i + 1;
      break;
    }
  }
  for (std::size_t i = NameStart; i < base; ++i) {
    if (area[i] != ' ') first.directory_prefix += static_cast<char>(area[i]);
  }
  std::size_t stored = 0;
  for (std::size_t i = base; i < std::min(base + first.name.size(), area.size()); ++i) {
    const std::uint8_t c = area[i];
    if (c == LineFeed || c == CarriageReturn) break;
    if (c != ' ') first.name[stored++] = c;
  }
  return first;
}

}  // namespace batchlister
