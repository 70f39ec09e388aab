#pragma once

#include <cstdint>
#include <span>

// The numbers of the smoothing: Hermite basis, Akima's tangents, the evaluated coordinates and
// their rounding. Every value that is kept (basis values, coordinate differences, weights,
// tangent components, chord lengths, evaluated coordinates) is a 32-bit float; each expression
// is worked out in double and rounded to float where it is kept. Squares and cubes go through
// std::pow, lengths through std::sqrt, so every build gives the same bits.
namespace curvegen {

// The four cubic Hermite weights at one parameter value t.
struct HermiteSample {
  float h0 = 0;  // 2t^3 - 3t^2 + 1, weighs the start point
  float h1 = 0;  // -2t^3 + 3t^2, weighs the end point
  float h2 = 0;  // t^3 - 2t^2 + t, weighs the start tangent
  float h3 = 0;  // t^3 - t^2, weighs the end tangent
};

// Fills `basis` (n = basis.size() >= 2 samples) for t_i = i / (n - 1).
void TabulateHermiteBasis(std::span<HermiteSample> basis);

struct Tangent {
  float x = 0;
  float y = 0;
};

// Akima's tangent at the middle of five consecutive points (indexes m - 2 ... m + 2 of the
// working arrays): a unit vector, or (0, 0) when all four neighbouring steps are zero.
Tangent AkimaTangent(std::span<const std::int16_t, 5> x, std::span<const std::int16_t, 5> y);

// Length of the chord from (x0, y0) to (x1, y1).
float ChordLength(std::int16_t x0, std::int16_t y0, std::int16_t x1, std::int16_t y1);

// One coordinate of the piece from p0 to p1 at a basis sample: p0 H0 + p1 H1 + d Ts H2 + d Te H3.
float HermiteCoordinate(std::int16_t p0, std::int16_t p1, float chord, float start_tangent,
                        float end_tangent, const HermiteSample& sample);

// Rounds to a whole number, halves away from zero, through an integer/fraction split of |v|.
double RoundHalfAwayFromZero(float value);

}  // namespace curvegen
