// The generator against curves computed by an independent model of the same number rules
// (tests/curvegen/curve_reference.py), point for point.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "curvegen/messages.h"
#include "curvegen/record_builder.h"
#include "formats/symbol_record.h"
#include "tests/curvegen/working_record.h"

namespace curvegen {
namespace {

using formats::SymbolEntry;

// Reads "x y" pairs until a number is missing or unreadable. Empty text gives no points, and a
// last x without its y is dropped.
std::vector<SymbolEntry> ReadPoints(const std::string& text) {
  std::istringstream in(text);
  std::vector<SymbolEntry> points;
  unsigned x = 0, y = 0;
  while (in >> x >> y)
    points.push_back({static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)});
  return points;
}

TEST(ReferenceCurvesTest, SmoothedSegmentsMatchTheModelExactly) {
  std::ifstream fixture(std::string(MIK_CURVEGEN_FIXTURES) + "/reference_curves.txt");
  ASSERT_TRUE(fixture.is_open());
  std::string line;
  int cases = 0;
  while (std::getline(fixture, line)) {
    // Blank lines and lines starting with '#' are not cases. Other lines hold the marked points, a
    // bar, and then either the expected points or a text containing "range".
    if (line.empty() || line[0] == '#') continue;
    const std::size_t bar = line.find('|');
    ASSERT_NE(bar, std::string::npos) << line;
    const std::vector<SymbolEntry> marked = ReadPoints(line.substr(0, bar));
    const std::string expected = line.substr(bar + 1);
    SCOPED_TRACE(line.substr(0, bar));
    // Counted before the outcome is known, so refused curves count towards the minimum at the end
    // as well.
    ++cases;

    std::vector<std::uint8_t> output(0x4000);
    BuildResult result = BuildStoredRecord(test::WorkingRecord("REF", {{1, marked}}), output);
    // A refused curve has no stored entries or box to compare, so the message is the only check.
    if (expected.find("range") != std::string::npos) {
      EXPECT_EQ(result.message, OutOfAreaMessage);
      continue;
    }
    ASSERT_EQ(result.end, BuildEnd::Stored) << result.message;
    // The buffer is larger than any one curve needs; cutting it to the reported size leaves just
    // the record for the reads below.
    output.resize(result.record_bytes);
    const std::vector<SymbolEntry> stored = test::Entries(output);
    EXPECT_EQ(stored, ReadPoints(expected));
    // Every evaluated point is stored, so the box is the stored points' box.
    auto [min_x, max_x] = std::minmax_element(
        stored.begin(), stored.end(), [](SymbolEntry a, SymbolEntry b) { return a.x < b.x; });
    auto [min_y, max_y] = std::minmax_element(
        stored.begin(), stored.end(), [](SymbolEntry a, SymbolEntry b) { return a.y < b.y; });
    EXPECT_EQ(formats::ReadSymbolBox(output),
              (formats::SymbolBox{min_x->x, min_y->y, max_x->x, max_y->y}));
  }
  // Without this minimum, an empty or shortened fixture would pass with few or no comparisons.
  EXPECT_GE(cases, 40);
}

}  // namespace
}  // namespace curvegen
