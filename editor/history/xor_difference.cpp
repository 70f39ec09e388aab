#include "editor/history/xor_difference.h"

#include <cstdint>
#include <cstring>

namespace editor::history {
namespace {

// A differing run ends only at this many equal bytes, so that a count pair costs less than the
// bytes it skips.
constexpr std::size_t RunBreak = 4;
constexpr std::size_t WordBytes = 8;

void PutCount(std::vector<std::uint8_t>& out, std::size_t count) {
  while (count >= 0x80) {
    out.push_back(static_cast<std::uint8_t>(count | 0x80));
    count >>= 7;
  }
  out.push_back(static_cast<std::uint8_t>(count));
}

// The count at `at`, moving `at` past it; a count cut short ends the difference.
std::size_t TakeCount(std::span<const std::uint8_t> in, std::size_t& at) {
  std::size_t count = 0;
  for (int shift = 0; at < in.size() && shift < 64; shift += 7) {
    const std::uint8_t byte = in[at++];
    count |= static_cast<std::size_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return count;
  }
  return SIZE_MAX;
}

// The end of the run of equal bytes starting at `at`, a word at a time where it can.
std::size_t EqualRunEnd(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b,
                        std::size_t at) {
  while (at + WordBytes <= a.size() && std::memcmp(&a[at], &b[at], WordBytes) == 0) at += WordBytes;
  while (at < a.size() && a[at] == b[at]) ++at;
  return at;
}

// The end of the run of differing bytes starting at `at`: where RunBreak equal bytes begin.
std::size_t DifferingRunEnd(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b,
                            std::size_t at) {
  std::size_t equal = 0;
  for (std::size_t i = at; i < a.size(); ++i) {
    if (a[i] != b[i]) {
      equal = 0;
    } else if (++equal == RunBreak) {
      return i + 1 - RunBreak;
    }
  }
  return a.size() - equal;
}

}  // namespace

std::vector<std::uint8_t> EncodeDifference(std::span<const std::uint8_t> a,
                                           std::span<const std::uint8_t> b) {
  DifferenceWriter writer;
  writer.Add(0, a, b);
  return writer.Take();
}

void DifferenceWriter::Add(std::size_t offset, std::span<const std::uint8_t> a,
                           std::span<const std::uint8_t> b) {
  std::size_t at = 0;
  while (at < a.size()) {
    const std::size_t differing = EqualRunEnd(a, b, at);
    if (differing == a.size()) break;  // equal to the end: nothing more to say
    const std::size_t equal = DifferingRunEnd(a, b, differing);
    PutCount(out_, offset + differing - coded_end_);
    PutCount(out_, equal - differing);
    for (std::size_t i = differing; i < equal; ++i) {
      out_.push_back(static_cast<std::uint8_t>(a[i] ^ b[i]));
    }
    coded_end_ = offset + equal;
    at = equal;
  }
}

std::vector<DifferingRun> DifferingRuns(std::span<const std::uint8_t> difference) {
  std::vector<DifferingRun> runs;
  std::size_t in = 0;
  std::size_t at = 0;
  while (in < difference.size()) {
    const std::size_t skip = TakeCount(difference, in);
    const std::size_t count = TakeCount(difference, in);
    if (skip == SIZE_MAX || count == SIZE_MAX || count > difference.size() - in) break;
    at += skip;
    runs.push_back({at, count});
    at += count;
    in += count;
  }
  return runs;
}

void ApplyDifference(std::span<const std::uint8_t> difference, std::span<std::uint8_t> bytes) {
  std::size_t in = 0;
  std::size_t at = 0;
  while (in < difference.size()) {
    const std::size_t skip = TakeCount(difference, in);
    const std::size_t count = TakeCount(difference, in);
    if (skip > bytes.size() - at || count > bytes.size() - at - skip) return;
    at += skip;
    for (std::size_t i = 0; i < count && in < difference.size(); ++i)
      bytes[at++] ^= difference[in++];
  }
}

}  // namespace editor::history
