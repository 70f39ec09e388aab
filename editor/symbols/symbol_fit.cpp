/*
 * Turns symbol coordinates into pixels and matches stored names against tracing patterns.
 * FitTransform does the fitting once, by adjusting the extent and the box, so that TransformPoint
 * needs just one multiplication and division per axis. No state is kept between calls.
 */
#include "editor/symbols/symbol_fit.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace editor::symbols {
namespace {

constexpr int SymbolUnitsPerPixel = 50;

// Extents are divisors in ProportionalFit and Scale, and a purely horizontal or vertical figure
// has one of 0.
int AtLeastOne(int extent) { return extent <= 0 ? 1 : extent; }

// Keeps the aspect ratio: the side that limits the scale is used for both axes, and the figure
// is centred along the other one.
void ProportionalFit(SymbolTransform& t) {
  // a and b are the scales of the two axes, box side over extent, both multiplied by k so that
  // integer division leaves enough digits to compare. The smaller one limits the figure.
  const std::uint64_t k = 20u * static_cast<std::uint64_t>(std::min(t.width, t.height));
  // A negative side would become a huge number when cast to unsigned, so it counts as 0 in the
  // comparison.
  const std::uint64_t box_w = static_cast<std::uint64_t>(std::max(t.box.width, 0));
  const std::uint64_t box_h = static_cast<std::uint64_t>(std::max(t.box.height, 0));
  const std::uint64_t a = box_w * k / static_cast<std::uint64_t>(t.width);
  const std::uint64_t b = box_h * k / static_cast<std::uint64_t>(t.height);
  if (b > a) {
    // The width limits here. The new height must be worked out before box.height and t.height are
    // overwritten below.
    const int new_height =
        static_cast<int>(static_cast<std::int64_t>(t.height) * t.box.width / t.width);
    t.box.top += (t.box.height - new_height) / 2;
    t.box.height = t.box.width;
    t.height = t.width;
  } else {
    // The height limits here. An extent of 1000 x 500 in a 66 x 22 box gives a = 660 and b = 440,
    // so new_width is 1000 * 22 / 500 = 44 and left moves by 11.
    const int new_width =
        static_cast<int>(static_cast<std::int64_t>(t.width) * t.box.height / t.height);
    t.box.left += (t.box.width - new_width) / 2;
    // Box size and extent are both taken from the other axis to make the ratios equal; box.width
    // is then no longer the width of the figure. In the example x scales by 22 / 500, and 1000
    // units still cover 44 pixels.
    t.box.width = t.box.height;
    t.width = t.height;
  }
}

int Scale(int value, int origin, int extent, int box_size, int box_edge) {
  // The product is formed in 64 bits, and the sum with the edge is clamped to the 16-bit range. A
  // value below the origin gives a negative offset.
  const std::int64_t scaled = static_cast<std::int64_t>(value - origin) * box_size / extent;
  return static_cast<int>(std::clamp<std::int64_t>(scaled + box_edge, INT16_MIN, INT16_MAX));
}

std::uint8_t Upper(char c) {
  return static_cast<std::uint8_t>(std::toupper(static_cast<unsigned char>(c)));
}

}  // namespace

SymbolTransform FitTransform(formats::SymbolBox extent, FitMode mode, FitBox box) {
  SymbolTransform t;
  t.mode = mode;
  t.origin_x = extent.min_x;
  t.origin_y = extent.min_y;
  t.width = AtLeastOne(int{extent.max_x} - int{extent.min_x});
  t.height = AtLeastOne(int{extent.max_y} - int{extent.min_y});
  t.box = box;
  if (mode == FitMode::Proportional) ProportionalFit(t);
  return t;
}

PixelPoint TransformPoint(const SymbolTransform& t, std::uint16_t x, std::uint16_t y) {
  if (t.mode == FitMode::Natural) return {x / SymbolUnitsPerPixel, y / SymbolUnitsPerPixel};
  return {Scale(x, t.origin_x, t.width, t.box.width, t.box.left),
          Scale(y, t.origin_y, t.height, t.box.height, t.box.top)};
}

PatternKind PatternKindOf(std::string_view pattern) {
  if (pattern == "*") return PatternKind::All;
  // The trailing star is tested before the leading one, so "*AB*" is a Prefix pattern.
  if (!pattern.empty() && pattern.back() == '*') return PatternKind::Prefix;
  if (!pattern.empty() && pattern.front() == '*') return PatternKind::Suffix;
  return PatternKind::Exact;
}

bool NameMatchesPattern(std::span<const std::uint8_t> name, std::string_view pattern) {
  switch (PatternKindOf(pattern)) {
    case PatternKind::All:
      return true;
    case PatternKind::Prefix: {
      const std::string_view prefix = pattern.substr(0, pattern.size() - 1);
      if (prefix.size() > name.size()) return false;
      return std::equal(prefix.begin(), prefix.end(), name.begin(),
                        [](char p, std::uint8_t n) { return Upper(p) == n; });
    }
    case PatternKind::Suffix: {
      const std::string_view suffix = pattern.substr(1);
      // Names are padded, so the comparison must end at the last real character: for "PORTA"
      // padded to 12 and "*TA", end drops to 5 and the comparison starts at index 3.
      std::size_t end = name.size();
      while (end > 0 && (name[end - 1] == ' ' || name[end - 1] == 0)) --end;
      if (suffix.size() > end) return false;
      return std::equal(suffix.begin(), suffix.end(),
                        name.begin() + static_cast<std::ptrdiff_t>(end - suffix.size()),
                        [](char p, std::uint8_t n) { return Upper(p) == n; });
    }
    case PatternKind::Exact:
      // Exact names are not decided here; they are looked up with FindSymbol's rule, where the
      // first match wins.
      return false;
  }
  return false;
}

}  // namespace editor::symbols
