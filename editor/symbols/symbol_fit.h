#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "editor/symbols/symbols_state.h"
#include "formats/symbol_record.h"

// Where the points of a stored symbol land: the name patterns that choose the symbols and the
// transforms that fit them into a box. Pure functions.
namespace editor::symbols {

// A screen (or panel) box: left and top edge, width and height in pixels.
struct FitBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The transform from symbol units to pixels for one drawing: the symbols' extent (origin, W and
// H in symbol units) mapped onto the box.
struct SymbolTransform {
  FitMode mode = FitMode::Natural;
  int origin_x = 0;
  int origin_y = 0;
  int width = 1;  // W, at least 1
  int height = 1;
  FitBox box;
};

struct PixelPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(PixelPoint, PixelPoint) = default;
};

// The transform of symbols whose union bounding box is `extent` into `box`: W and H of 0 or
// less become 1, and the proportional mode centres the figure in the box with one scale for
// both axes (the scale of the limiting side).
SymbolTransform FitTransform(formats::SymbolBox extent, FitMode mode, FitBox box);

// The pixel of the point (x, y) in symbol units: x / 50 and y / 50 in natural mode, otherwise
// (x - origin) * box size / W (or H) + box edge. Points before the origin (damaged records)
// scale the same way and never fail.
PixelPoint TransformPoint(const SymbolTransform& transform, std::uint16_t x, std::uint16_t y);

// How a tracing pattern chooses symbols.
enum class PatternKind : std::uint8_t {
  All,     // "*"
  Prefix,  // "AB*": the names starting with "AB" (a leading "*" is part of the prefix)
  Suffix,  // "*AB": the names whose last non-blank characters are "AB"
  Exact,   // "AB": the first record named AB
};

PatternKind PatternKindOf(std::string_view pattern);

// True when the 12-character `name` matches a pattern of kind All, Prefix or Suffix, comparing
// with the pattern's letters upper-cased. The suffix comparison runs back from the twelfth
// character, skipping the blanks and NULs at the end.
bool NameMatchesPattern(std::span<const std::uint8_t> name, std::string_view pattern);

}  // namespace editor::symbols
