// The fit transforms and the name patterns of symbol drawing.
#include "editor/symbols/symbol_fit.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace editor::symbols {
namespace {

TEST(SymbolFitTest, ProportionalFitScalesByTheLimitingSideAndCentres) {
  // 100 x 50 units into a 60 x 60 box at (10, 20): the width limits, scale 60 / 100, 15 down.
  SymbolTransform t = FitTransform({0, 0, 100, 50}, FitMode::Proportional, {10, 20, 60, 60});
  EXPECT_EQ(TransformPoint(t, 0, 0), (PixelPoint{10, 35}));
  EXPECT_EQ(TransformPoint(t, 100, 50), (PixelPoint{70, 65}));
  EXPECT_EQ(TransformPoint(t, 50, 25), (PixelPoint{40, 50}));
  // 50 x 100 units into 60 x 60: the height limits, 15 to the right.
  t = FitTransform({1000, 2000, 1050, 2100}, FitMode::Proportional, {10, 20, 60, 60});
  EXPECT_EQ(TransformPoint(t, 1000, 2000), (PixelPoint{25, 20}));
  EXPECT_EQ(TransformPoint(t, 1050, 2100), (PixelPoint{55, 80}));
  // A square symbol into a wide box: a tie of the two limits goes to the height.
  t = FitTransform({0, 0, 100, 100}, FitMode::Proportional, {0, 0, 100, 50});
  EXPECT_EQ(TransformPoint(t, 100, 100), (PixelPoint{75, 50}));
  EXPECT_EQ(TransformPoint(t, 0, 0), (PixelPoint{25, 0}));
}

TEST(SymbolFitTest, ElasticFitStretchesEachAxisAndFlatSymbolsLandOnTheTopRow) {
  SymbolTransform t = FitTransform({0, 0, 100, 50}, FitMode::Elastic, {10, 20, 60, 60});
  EXPECT_EQ(TransformPoint(t, 100, 50), (PixelPoint{70, 80}));
  EXPECT_EQ(TransformPoint(t, 50, 25), (PixelPoint{40, 50}));
  t = FitTransform({500, 900, 1500, 900}, FitMode::Elastic, {10, 20, 60, 40});
  EXPECT_EQ(TransformPoint(t, 500, 900), (PixelPoint{10, 20}));
  EXPECT_EQ(TransformPoint(t, 1500, 900), (PixelPoint{70, 20}));
}

TEST(SymbolFitTest, NaturalModeDividesByFiftyAndDamagedPointsDoNotFail) {
  SymbolTransform t = FitTransform({0, 0, 0, 0}, FitMode::Natural, {300, 100, 5, 5});
  EXPECT_EQ(TransformPoint(t, 1049, 550), (PixelPoint{20, 11}));
  EXPECT_EQ(TransformPoint(t, 31950, 9550), (PixelPoint{639, 191}));
  // A point left of the record's own box scales to the left of the box.
  t = FitTransform({1000, 1000, 2000, 2000}, FitMode::Elastic, {100, 100, 100, 100});
  EXPECT_EQ(TransformPoint(t, 0, 1000), (PixelPoint{0, 100}));
}

TEST(SymbolPatternTest, PatternsChooseByPrefixSuffixOrAll) {
  struct Case {
    const char* pattern;
    const char* name;  // 12 characters
    bool matches;
  };
  const std::array<Case, 12> cases = {{
      {"*", "ANYTHING    ", true},
      {"A*", "ABC         ", true},
      {"a*", "ABC         ", true},
      {"A*", "BAC         ", false},
      {"ABC*", "ABC         ", true},
      {"**", "*ABC        ", true},
      {"**", "ABC         ", false},
      {"*A", "BA          ", true},
      {"*A", "AB          ", false},
      {"*bc", "ABC         ", true},
      {"*ABC", "BC          ", false},
      {"*XY", "ABCDEFGHIJXY", true},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " / " + c.name);
    const std::string name = c.name;
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(name.data()),
                                              name.size());
    EXPECT_EQ(NameMatchesPattern(bytes, c.pattern), c.matches);
  }
  EXPECT_EQ(PatternKindOf("AB"), PatternKind::Exact);
  EXPECT_EQ(PatternKindOf("*"), PatternKind::All);
  EXPECT_EQ(PatternKindOf("*A*"), PatternKind::Prefix);
  // NULs at the end of a damaged name are skipped like blanks.
  const std::array<std::uint8_t, 12> with_nuls = {'X', 'A', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_TRUE(NameMatchesPattern(with_nuls, "*XA"));
}

}  // namespace
}  // namespace editor::symbols
