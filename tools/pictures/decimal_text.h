#pragma once

#include <string>

namespace tools::pictures {

// `value` with at most `places` (0..6) decimals, without trailing zeros ("12.5", "3", "-0.125").
void AppendDecimal(std::string& text, double value, int places);

}  // namespace tools::pictures
