/*
 * Walks the environment block string by string with bounds checks until a COMSPEC entry settles
 * the result; every other way out of the loop ends at the default path.
 */
#include "capture/shell_path.h"

#include <algorithm>

namespace capture {
namespace {

constexpr std::string_view ComspecName = "COMSPEC=";

}  // namespace

std::string ShellPathOf(std::span<const std::uint8_t> environment) {
  std::size_t at = 0;
  while (at < environment.size() && environment[at] != 0) {
    auto end = std::find(environment.begin() + static_cast<std::ptrdiff_t>(at), environment.end(),
                         std::uint8_t{0});
    if (end == environment.end()) break;  // the last string runs past the block
    std::string_view entry(reinterpret_cast<const char*>(environment.data() + at),
                           static_cast<std::size_t>(end - environment.begin()) - at);
    if (entry.starts_with(ComspecName)) {
      std::string_view value = entry.substr(ComspecName.size());
      if (value.empty() || value.size() > ShellPathMaxChars) break;
      return std::string(value);
    }
    // Skips the string and its NUL: a 5-character entry at 0 puts the next at 6.
    at += entry.size() + 1;
  }
  return std::string(DefaultShellPath);
}

}  // namespace capture
