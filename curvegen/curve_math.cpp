#include "curvegen/curve_math.h"

#include <cmath>

namespace curvegen {
namespace {

double Square(double value) { return std::pow(value, 2.0); }
double Cube(double value) { return std::pow(value, 3.0); }

// A coordinate difference of the working arrays, exact: the 16-bit values are widened first.
float Step(std::int16_t from, std::int16_t to) {
  return static_cast<float>(static_cast<double>(to) - static_cast<double>(from));
}

}  // namespace

void TabulateHermiteBasis(std::span<HermiteSample> basis) {
  const double last = static_cast<double>(basis.size() - 1);
  for (std::size_t i = 0; i < basis.size(); ++i) {
    // The parameter itself is not kept, only the weights derived from it.
    const double t = static_cast<double>(i) / last;
    basis[i].h0 = static_cast<float>(2.0 * Cube(t) - 3.0 * Square(t) + 1.0);
    basis[i].h1 = static_cast<float>(-2.0 * Cube(t) + 3.0 * Square(t));
    basis[i].h2 = static_cast<float>(Cube(t) - 2.0 * Square(t) + t);
    basis[i].h3 = static_cast<float>(Cube(t) - Square(t));
  }
}

Tangent AkimaTangent(std::span<const std::int16_t, 5> x, std::span<const std::int16_t, 5> y) {
  const float a1 = Step(x[0], x[1]);
  const float a2 = Step(x[1], x[2]);
  const float a3 = Step(x[2], x[3]);
  const float a4 = Step(x[3], x[4]);
  const float b1 = Step(y[0], y[1]);
  const float b2 = Step(y[1], y[2]);
  const float b3 = Step(y[2], y[3]);
  const float b4 = Step(y[3], y[4]);

  // Each side's weight is the turn (cross product) on the far side of the point.
  float w2 = static_cast<float>(std::fabs(double{a3} * b4 - double{a4} * b3));
  float w3 = static_cast<float>(std::fabs(double{a1} * b2 - double{a2} * b1));
  if (double{w2} + w3 == 0.0) {
    // Collinear neighbourhood: weigh by the lengths of the two steps instead.
    w2 = static_cast<float>(std::sqrt(Square(a3) + Square(b3)));
    w3 = static_cast<float>(std::sqrt(Square(a2) + Square(b2)));
  }

  float a0 = static_cast<float>(double{w2} * a2 + double{w3} * a3);
  float b0 = static_cast<float>(double{w2} * b2 + double{w3} * b3);
  double s = Square(a0) + Square(b0);
  if (s == 0.0) {
    // Repeated points: borrow the nearest non-zero step, incoming first.
    if (a2 != 0 || b2 != 0) {
      a0 = a2;
      b0 = b2;
      s = Square(a2) + Square(b2);
    } else if (a3 != 0 || b3 != 0) {
      a0 = a3;
      b0 = b3;
      s = Square(a3) + Square(b3);
    } else {
      s = 1.0;
    }
  }
  return {static_cast<float>(a0 / std::sqrt(s)), static_cast<float>(b0 / std::sqrt(s))};
}

float ChordLength(std::int16_t x0, std::int16_t y0, std::int16_t x1, std::int16_t y1) {
  return static_cast<float>(std::sqrt(Square(static_cast<double>(x1) - static_cast<double>(x0)) +
                                      Square(static_cast<double>(y1) - static_cast<double>(y0))));
}

float HermiteCoordinate(std::int16_t p0, std::int16_t p1, float chord, float start_tangent,
                        float end_tangent, const HermiteSample& sample) {
  // Left to right, as written: ((p0 H0 + p1 H1) + (d Ts) H2) + (d Te) H3.
  return static_cast<float>(
      static_cast<double>(p0) * sample.h0 + static_cast<double>(p1) * sample.h1 +
      double{chord} * start_tangent * sample.h2 + double{chord} * end_tangent * sample.h3);
}

double RoundHalfAwayFromZero(float value) {
  double whole = 0;
  const double fraction = std::modf(std::fabs(double{value}), &whole);
  if (fraction >= 0.5) whole += 1.0;
  return value < 0 ? -whole : whole;
}

}  // namespace curvegen
