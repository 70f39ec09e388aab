#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The difference between two byte strings of one length, kept small: their XOR, where the runs
// of equal bytes (zero in the XOR) are coded as counts. Consecutive drawings differ in few
// places, so a step of the history costs about as much as what changed.
namespace editor::history {

// The difference between `a` and `b` (of equal length): pairs of a count of equal bytes and a
// count of differing ones, each as a base-128 number, the differing ones followed by their XOR.
std::vector<std::uint8_t> EncodeDifference(std::span<const std::uint8_t> a,
                                           std::span<const std::uint8_t> b);

// XORs a difference made by EncodeDifference into `bytes`: one of the two strings becomes the
// other. A difference made for another length stops at the end of `bytes`.
void ApplyDifference(std::span<const std::uint8_t> difference, std::span<std::uint8_t> bytes);

}  // namespace editor::history
