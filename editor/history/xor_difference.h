#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

// The difference between two byte strings of one length, kept small: their XOR, where the runs
// of equal bytes (zero in the XOR) are coded as counts. Consecutive drawings differ in few
// places, so a step of the history costs about as much as what changed.
namespace editor::history {

// The difference between `a` and `b` (of equal length): pairs of a count of equal bytes and a
// count of differing ones, each as a base-128 number, the differing ones followed by their XOR.
std::vector<std::uint8_t> EncodeDifference(std::span<const std::uint8_t> a,
                                           std::span<const std::uint8_t> b);

// Where a difference made by EncodeDifference changes bytes: each differing run as its offset
// and length, in order.
struct DifferingRun {
  std::size_t offset = 0;
  std::size_t length = 0;
};
std::vector<DifferingRun> DifferingRuns(std::span<const std::uint8_t> difference);

// The same difference built from the places where two strings may differ, every other byte
// being equal: each Add gives the bytes of both at one offset, the offsets increasing.
class DifferenceWriter {
 public:
  // `a` and `b` (of equal length) stand at `offset` of their strings, at or after the end of
  // what was added before.
  void Add(std::size_t offset, std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);
  // The difference so far, as EncodeDifference gives it for the whole strings.
  std::vector<std::uint8_t> Take() { return std::move(out_); }

 private:
  std::vector<std::uint8_t> out_;
  std::size_t coded_end_ = 0;  // where the last differing run ended
};

// XORs a difference made by EncodeDifference into `bytes`: one of the two strings becomes the
// other. A difference made for another length stops at the end of `bytes`.
void ApplyDifference(std::span<const std::uint8_t> difference, std::span<std::uint8_t> bytes);

}  // namespace editor::history
