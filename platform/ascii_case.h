#pragma once

#include <string>
#include <string_view>

namespace platform {

// `text` with its ASCII capitals made small, the other bytes as they are: file names, endings
// and option words compared without regard to case.
inline std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace platform
