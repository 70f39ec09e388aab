/*
 * Checks the rules by which a batch follows panel names: turning a header's name into a file name,
 * comparing two names, and deciding whether the chain stops. The names are fixed arrays padded
 * with blanks, as they stand in a panel header.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "editor/printing/panel_chain.h"

namespace editor::printing {
namespace {

// The text must fit the array, since the copy does not check its length. "ABCDEFGHIJKL" is the
// longest used here.
ChainName Name(std::string_view text) {
  ChainName name;
  name.fill(' ');
  std::copy(text.begin(), text.end(), name.begin());
  return name;
}

TEST(ChainNamesTest, TheFileNameEndsAtABlankOrNulAndGetsTheExtensionWithoutADot) {
  EXPECT_EQ(ChainFileName(Name("PA")), "PA.PNL");
  EXPECT_EQ(ChainFileName(Name("PLANTA.OLD")), "PLANTA.OLD");
  EXPECT_EQ(ChainFileName(Name("ABCDEFGHIJKL")), "ABCDEFGHIJKL.PNL");
  ChainName with_nul = Name("PB");
  with_nul[2] = '\0';
  with_nul[3] = 'X';
  EXPECT_EQ(ChainFileName(with_nul), "PB.PNL");
}

TEST(ChainNamesTest, NamesCompareInUpperCaseWithoutTheirExtension) {
  struct Case {
    std::string_view a;
    std::string_view b;
    bool same;
  };
  // The extension is cut off at the dot, not joined to the name: "PB.X" compares as PB and so
  // differs from "PBX".
  const Case cases[] = {
      {"pb", "PB", true}, {"PB.PNL", "pb", true}, {"PB", "PBX", false}, {"PBX", "PB.X", false},
      {"", "PB", false},  {"", "", false},        {"PA", "PB", false},  {"p1.x", "P1.Y", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SameChainPanel(Name(c.a), Name(c.b)), c.same) << c.a << " / " << c.b;
  }
  ChainName nul_first{};
  EXPECT_FALSE(SameChainPanel(nul_first, nul_first)) << "an empty name equals no name";
}

TEST(ChainNamesTest, TheChainEndsAtAnEmptyNextPanelOrAfterTheLastPanel) {
  // The arguments are the current panel, its next one and the last one asked for. An empty last
  // panel matches nothing, so only an empty next panel ends such a chain.
  EXPECT_FALSE(ChainEndsAfter(Name("PA"), Name("PB"), Name("")));
  EXPECT_TRUE(ChainEndsAfter(Name("PA"), Name(""), Name("")));
  EXPECT_TRUE(ChainEndsAfter(Name("PA"), Name(""), Name("PD")));
  EXPECT_TRUE(ChainEndsAfter(Name("PB"), Name("PD"), Name("pb.pnl")));
  ChainName nul_next = Name("");
  nul_next[0] = '\0';
  nul_next[1] = 'X';
  EXPECT_TRUE(ChainEndsAfter(Name("PA"), nul_next, Name("")));
}

}  // namespace
}  // namespace editor::printing
