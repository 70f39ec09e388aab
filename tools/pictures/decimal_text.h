#pragma once

#include <cstdint>
#include <string>

namespace tools::pictures {

// `value` with at most `places` (0..6) decimals, without trailing zeros ("12.5", "3", "-0.125").
void AppendDecimal(std::string& text, double value, int places);

// `units` of the last of `places` (0..6) decimals, the same way: 1250 at 2 places is "12.5".
void AppendFixed(std::string& text, std::int64_t units, int places);

}  // namespace tools::pictures
