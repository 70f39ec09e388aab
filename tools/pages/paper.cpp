/*
 * Looks a sheet size up by name, lowering the name's case once so that each comparison is exact.
 */
#include "tools/pages/paper.h"

#include <string>

#include "platform/ascii_case.h"

namespace tools::pages {

std::optional<PaperSize> PaperNamed(std::string_view name) {
  const std::string lower = platform::AsciiLower(name);
  if (lower == "a4") return A4;
  if (lower == "letter") return Letter;
  if (lower == "a3") return A3;
  return std::nullopt;
}

}  // namespace tools::pages
