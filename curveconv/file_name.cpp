/*
 * Builds the file name from a raw command tail, joining what blanks separate: "A B.PTO" gives
 * "AB.PTO".
 */
#include "curveconv/file_name.h"

#include <algorithm>

namespace curveconv {

std::string FileNameFromTail(std::span<const std::uint8_t> tail) {
  std::string name;
  if (tail.empty()) return name;
  // The smallest limit wins: a length byte of 30 still reads 24.
  const std::size_t length = std::min({std::size_t{tail[0]}, tail.size() - 1, TailCharactersRead});
  for (std::size_t i = 1; i <= length; ++i) {
    const auto c = static_cast<char>(tail[i]);
    if (c == '\r' || c == '\n') break;
    if (c != ' ' && c != '\0') name += c;
  }
  return name;
}

}  // namespace curveconv
