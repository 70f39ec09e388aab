/*
 * Turns one segment's marked points into its output points. SmoothSegment first has
 * EstimateOuterPoints extend each coordinate by two values on both sides, because the tangent at a
 * mark is taken from five neighbouring points. It then walks the pieces between marks, evaluating
 * both coordinates at each tabulated sample. The box belongs to the caller and keeps growing from
 * segment to segment, while the points are handed back in a buffer the result owns.
 */
#include "curvegen/segment_smoother.h"

#include <algorithm>
#include <cassert>
#include <new>
#include <span>

#include "curvegen/curve_math.h"

namespace curvegen {
namespace {

using formats::SymbolEntry;

// 3a - 3b + c in 16-bit arithmetic: the estimate wraps as a 16-bit value.
std::int16_t ZeroThirdDifference(std::int16_t a, std::int16_t b, std::int16_t c) {
  // The sum is formed in int and only the result is narrowed: 30000, 10000, 10000 gives 70000,
  // which becomes 4464.
  return static_cast<std::int16_t>(3 * a - 3 * b + c);
}

// Reads indices m - 2 to m + 2, so the outer points must be filled before the first or last mark
// is asked for.
Tangent TangentAt(const WorkingArrays& arrays, std::size_t m) {
  return AkimaTangent(std::span<const std::int16_t, 5>(arrays.x.data() + m - 2, 5),
                      std::span<const std::int16_t, 5>(arrays.y.data() + m - 2, 5));
}

SymbolEntry Word(std::int16_t x, std::int16_t y) {
  return {static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)};
}

}  // namespace

bool EstimateOuterPoints(std::span<std::int16_t> v, std::size_t j, bool closed) {
  if (closed) {
    if (j == 2) return false;
    // Go on around the closing point: the second and third points follow the last, the
    // second-last and third-last precede the first.
    v[j + 2] = v[3];
    // With j = 4 the marks lie at 2 to 5 and v[5] equals v[2], so v[6], v[7] repeat v[3], v[4],
    // and v[1], v[0] repeat v[4], v[3].
    v[j + 3] = v[4];
    v[1] = v[j];
    v[0] = v[j - 1];
    return true;
  }
  v[j + 2] = ZeroThirdDifference(v[j + 1], v[j], v[j - 1]);
  // Builds on the value just stored in v[j + 2], so the order matters: marks 10, 20, 40 continue
  // with 70, then 110. The front side likewise needs v[1] before v[0].
  v[j + 3] = ZeroThirdDifference(v[j + 2], v[j + 1], v[j]);
  v[1] = ZeroThirdDifference(v[2], v[3], v[4]);
  v[0] = ZeroThirdDifference(v[1], v[2], v[3]);
  return true;
}

void CurveBox::Widen(std::int32_t x, std::int32_t y) {
  min_x = std::min(min_x, x);
  min_y = std::min(min_y, y);
  max_x = std::max(max_x, x);
  max_y = std::max(max_y, y);
}

std::size_t SamplesPerPiece(std::size_t j, std::uint16_t smoothing_type) {
  return j != 2 && smoothing_type != 0 ? SmoothedSamples : StraightSamples;
}

SegmentResult SmoothSegment(WorkingArrays& arrays, std::size_t j, std::size_t n, CurveBox& box) {
  // SegmentOutputCount subtracts 2 from an unsigned n, so a smaller n would wrap to a huge size.
  assert(j >= 2 && j <= MaxSegmentPoints && n >= 2);
  SegmentResult result;
  std::unique_ptr<HermiteSample[]> basis(new (std::nothrow) HermiteSample[n]);
  result.points.reset(new (std::nothrow) SymbolEntry[SegmentOutputCount(j, n)]);
  if (!basis || !result.points) {
    result.end = SegmentEnd::NoMemory;
    return result;
  }
  TabulateHermiteBasis(std::span<HermiteSample>(basis.get(), n));

  const bool closed = arrays.x[2] == arrays.x[j + 1] && arrays.y[2] == arrays.y[j + 1];
  if (!EstimateOuterPoints(arrays.x, j, closed) || !EstimateOuterPoints(arrays.y, j, closed)) {
    result.end = SegmentEnd::ClosedPair;
    return result;
  }

  std::size_t count = 0;
  Tangent end_tangent = TangentAt(arrays, 2);
  result.points[count++] = Word(arrays.x[2], arrays.y[2]);
  for (std::size_t k = 1; k < j; ++k) {
    const Tangent start_tangent = end_tangent;
    // Each inner mark's tangent ends one piece and starts the next, so the two pieces meet in the
    // same direction.
    end_tangent = TangentAt(arrays, k + 2);
    const std::int16_t x0 = arrays.x[k + 1], y0 = arrays.y[k + 1];
    const std::int16_t x1 = arrays.x[k + 2], y1 = arrays.y[k + 2];
    const float chord = ChordLength(x0, y0, x1, y1);
    for (std::size_t i = 0; i < n; ++i) {
      const double x = RoundHalfAwayFromZero(
          HermiteCoordinate(x0, x1, chord, start_tangent.x, end_tangent.x, basis[i]));
      const double y = RoundHalfAwayFromZero(
          HermiteCoordinate(y0, y1, chord, start_tangent.y, end_tangent.y, basis[i]));
      // The range check below works on the rounded values, and a failure ends the segment with
      // count still 0.
      box.Widen(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
      if (x < 0 || x > AreaMaxX || y < 0 || y > AreaMaxY) {
        result.end = SegmentEnd::OutOfArea;
        return result;
      }
      // The first and last samples are the marked points themselves: they only serve the box
      // and the range check.
      if (i > 0 && i < n - 1) {
        result.points[count++] = {static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)};
      }
    }
    // The end mark is taken unchanged from the arrays. With n = 12 a piece adds 10 samples and
    // this mark, so 3 marks give 1 + 2 x 11 = 23 points.
    result.points[count++] = Word(x1, y1);
  }
  assert(count == SegmentOutputCount(j, n));
  result.count = count;
  return result;
}

}  // namespace curvegen
