/*
 * Looks a sheet size up by name; the name is lowered in a copy first, so the comparisons need only
 * the lower-case spellings.
 */
#include "tools/pages/paper.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace tools::pages {

std::optional<PaperSize> PaperNamed(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "a4") return A4;
  if (lower == "letter") return Letter;
  if (lower == "a3") return A3;
  return std::nullopt;
}

}  // namespace tools::pages
