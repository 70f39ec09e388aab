#pragma once

#include <optional>
#include <string_view>

// The paper sizes the tools lay pages on.
namespace tools::pages {

// A sheet upright, in tenths of a millimetre.
struct PaperSize {
  int width = 0;
  int length = 0;
};

constexpr PaperSize A4{2100, 2970};
constexpr PaperSize Letter{2159, 2794};
constexpr PaperSize A3{2970, 4200};

// "a4", "letter" or "a3" in any case; empty for any other name.
std::optional<PaperSize> PaperNamed(std::string_view name);

// Points (1/72 inch) in `tenths` of a millimetre.
constexpr double PointsOfTenthsMm(int tenths) { return tenths * 72.0 / 254.0; }

}  // namespace tools::pages
