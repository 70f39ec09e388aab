#include "editor/history/xor_difference.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace editor::history {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Applying the difference to either side gives the other, every byte.
void ExpectRoundTrip(const Bytes& a, const Bytes& b) {
  const Bytes difference = EncodeDifference(a, b);
  Bytes forward = a;
  ApplyDifference(difference, forward);
  EXPECT_EQ(forward, b);
  Bytes back = b;
  ApplyDifference(difference, back);
  EXPECT_EQ(back, a);
}

TEST(XorDifferenceTest, RoundTripsEveryShapeOfChange) {
  const Bytes zeros(40, 0);
  struct Case {
    const char* what;
    Bytes b;
  };
  Bytes first = zeros, last = zeros, sparse = zeros, gap3 = zeros, all(40, 0xA5);
  first[0] = 1;
  last[39] = 0x80;
  for (std::size_t i = 0; i < 40; i += 9) sparse[i] = static_cast<std::uint8_t>(i + 1);
  gap3[10] = gap3[14] = 7;  // three equal bytes between: one differing run
  for (const Case& c : std::vector<Case>{{"none", zeros},
                                         {"first byte", first},
                                         {"last byte", last},
                                         {"sparse", sparse},
                                         {"short gap", gap3},
                                         {"every byte", all}}) {
    SCOPED_TRACE(c.what);
    ExpectRoundTrip(zeros, c.b);
  }
}

TEST(XorDifferenceTest, EqualStringsCostNothingAndASmallChangeLittle) {
  const Bytes panel(180'000, 0x55);
  EXPECT_TRUE(EncodeDifference(panel, panel).empty());
  Bytes changed = panel;
  changed[100'000] ^= 0x10;
  changed[100'001] ^= 0x01;
  // Two counts of at most three bytes each, and the two changed bytes.
  EXPECT_LE(EncodeDifference(panel, changed).size(), 8u);
}

TEST(XorDifferenceTest, RandomChangesOfAFullPanelRoundTrip) {
  std::mt19937 random(12);
  Bytes a(180'224), b(180'224);
  for (auto& byte : a) byte = static_cast<std::uint8_t>(random());
  b = a;
  for (int i = 0; i < 5000; ++i) b[random() % b.size()] = static_cast<std::uint8_t>(random());
  ExpectRoundTrip(a, b);
}

// A run that does not fit is refused whole, so nothing is written outside the bytes, and
// nothing at all from these.
TEST(XorDifferenceTest, ADamagedDifferenceNeverWritesPastTheBytes) {
  Bytes bytes(16, 0);
  const std::vector<Bytes> damaged = {
      {0x10, 0x05, 1, 2, 3, 4, 5},  // skips 16, then writes past the end
      {0x02, 0xFF},                 // a count cut short
      {0x00, 0x20, 9},              // more bytes claimed than there are
      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x01, 0x01},
  };
  for (const Bytes& difference : damaged) {
    ApplyDifference(difference, bytes);
    EXPECT_EQ(bytes, Bytes(16, 0));
  }
}

// Changes in a few places of a long string, as the history codes them from the rows that
// changed: the same difference as from the whole strings, and its runs cover every change.
TEST(XorDifferenceTest, AWriterGivenThePlacesCodesWhatTheWholeStringsWould) {
  std::mt19937 random(31);
  for (int round = 0; round < 20; ++round) {
    Bytes a(20'000), b;
    for (auto& byte : a) byte = static_cast<std::uint8_t>(random() % 3 == 0 ? random() : 0);
    b = a;
    DifferenceWriter writer;
    for (std::size_t place = random() % 200; place + 200 <= a.size();
         place += 200 + random() % 3000) {
      for (int n = 0; n < 5; ++n) {
        b[place + random() % 200] ^= static_cast<std::uint8_t>(1 + random() % 255);
      }
      writer.Add(place, std::span(a).subspan(place, 200), std::span(b).subspan(place, 200));
    }
    const Bytes difference = writer.Take();
    ASSERT_EQ(difference, EncodeDifference(a, b)) << "round " << round;
    std::vector<bool> covered(a.size());
    for (const DifferingRun& run : DifferingRuns(difference)) {
      ASSERT_LE(run.offset + run.length, a.size());
      for (std::size_t i = run.offset; i < run.offset + run.length; ++i) covered[i] = true;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i] != b[i]) {
        ASSERT_TRUE(covered[i]) << "byte " << i << " of round " << round;
      }
    }
  }
}

}  // namespace
}  // namespace editor::history
