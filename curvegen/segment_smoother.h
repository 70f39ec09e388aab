#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "formats/symbol_record.h"

// One segment of a symbol: its marked points in the working arrays, the estimated outer points
// around them, and the output points (the marked points, with the samples of the cubic Hermite
// pieces between them when the segment is smoothed).
namespace curvegen {

// The longest segment the working arrays take. A 16,384-byte points area holds at most 4,089
// entries, so every segment a caller can hold in its area fits.
constexpr std::size_t MaxSegmentPoints = 4089;

// Samples per piece of a smoothed segment: the two ends and 10 points between them.
constexpr std::size_t SmoothedSamples = 12;
constexpr std::size_t StraightSamples = 2;

// The drawing area in symbol units: pixels 0..639 x 0..191 times 50.
constexpr double AreaMaxX = 31950;
constexpr double AreaMaxY = 9550;

// The working arrays of one segment of j points: X[0 ... j + 3], Y[0 ... j + 3], the marked
// points at 2 ... j + 1 and two estimated points on each side.
struct WorkingArrays {
  std::array<std::int16_t, MaxSegmentPoints + 4> x{};
  std::array<std::int16_t, MaxSegmentPoints + 4> y{};
};

// The bounding box over every evaluated point, from its start values.
struct CurveBox {
  std::int32_t min_x = 32000;
  std::int32_t min_y = 32000;
  std::int32_t max_x = 0;
  std::int32_t max_y = 0;

  void Widen(std::int32_t x, std::int32_t y);
};

enum class SegmentEnd {
  Done,
  OutOfArea,   // an evaluated point left the drawing area
  NoMemory,    // the basis table or the output buffer was refused
  ClosedPair,  // a closed segment of two equal points: its outer points cannot be estimated
};

struct SegmentResult {
  SegmentEnd end = SegmentEnd::Done;
  std::unique_ptr<formats::SymbolEntry[]> points;  // the output points when Done
  std::size_t count = 0;
};

// Samples per piece for a segment of j points of the given smoothing type.
std::size_t SamplesPerPiece(std::size_t j, std::uint16_t smoothing_type);

// Output points of a segment of j points with n samples per piece: j + (j - 1)(n - 2).
constexpr std::size_t SegmentOutputCount(std::size_t j, std::size_t n) {
  return j + (j - 1) * (n - 2);
}

// Fills the two values before and the two after the j marked values at v[2 ... j + 1] (one
// coordinate of the working arrays). A closed segment (first point equal to the last) goes on
// around the closing point; an open one continues with zero third differences, in 16-bit
// arithmetic that wraps. Returns false, leaving `v` as it was, for a closed segment of two
// points, which has no figure to go around.
bool EstimateOuterPoints(std::span<std::int16_t> v, std::size_t j, bool closed);

// Works on the j (2 ... MaxSegmentPoints) marked points already placed at arrays[2 ... j + 1]
// with n samples per piece (SamplesPerPiece): fills the outer points, then evaluates every
// piece, widening `box` by each evaluated point. Stops at the first point outside the area.
SegmentResult SmoothSegment(WorkingArrays& arrays, std::size_t j, std::size_t n, CurveBox& box);

}  // namespace curvegen
