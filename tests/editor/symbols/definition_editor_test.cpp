// The definition editor's marks, counter and limits, looked at while it still runs (the test
// machine ends the program when the script runs out).
#include "editor/symbols/definition_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "editor/surface/cursor.h"
#include "editor/symbols/curve_generator_run.h"
#include "platform/machine.h"
#include "fixtures/tool_fixture.h"

namespace editor::symbols {
namespace {

using Picture = std::vector<std::string>;

class DefinitionEditorTest : public tools::testing::ToolTest {
 protected:
  // Runs the definition of "X" on `keys` until the script runs out.
  void Define(const std::string& keys) {
    Start("\"x\" Enter " + keys);
    surface::DrawCursor(editor());
    EXPECT_THROW(DefineSymbolCommand(editor()), platform::ProgramExit);
    surface::DrawCursor(editor());
  }
  formats::SymbolEntry Entry(std::size_t index) {
    return formats::ReadSymbolEntry(WorkingRecord(editor()), index);
  }
};

TEST_F(DefinitionEditorTest, APointIsMarkedByABoxAndARepeatedOneByADash) {
  Define("Enter Enter");
  EXPECT_EQ(ScreenPicture(316, 94, 324, 98), (Picture{
                                                 ".........",
                                                 ".#######.",
                                                 ".#######.",
                                                 ".#######.",
                                                 ".........",
                                             }));
  EXPECT_TRUE(StatusShows(63, "NP=198"));
  EXPECT_TRUE(StatusShows(54, "POLIG."));
  EXPECT_EQ(Entry(0), (formats::SymbolEntry{16000, 4800}));
  EXPECT_EQ(Entry(1), (formats::SymbolEntry{16000, 4800}));
}

TEST_F(DefinitionEditorTest, SegmentsNeedTwoPointsAndKeepTheirOwnTypes) {
  // One point: F5 does nothing. Two points: the separator carries the segment's type (SUAV.),
  // which the next segment starts with; F2 twice there changes nothing.
  Define("Enter F5 F2 Right Enter F5 F5 F2 F2");
  EXPECT_EQ(Entry(2), formats::SymbolEntry::Separator(1));
  EXPECT_EQ(formats::SymbolSmoothingType(WorkingRecord(editor())), 1);
  EXPECT_TRUE(StatusShows(63, "NP=197"));
  EXPECT_TRUE(StatusShows(54, "SUAV. "));
}

TEST_F(DefinitionEditorTest, TwoHundredEntriesAreTheMostAndF5StillEndsTheSegment) {
  std::string keys;
  for (int i = 0; i < 200; ++i) keys += "Enter ";
  Define(keys + "Enter F5");
  EXPECT_TRUE(StatusShows(0, "Simbolo atingiu o numero maximo de pontos."));
  EXPECT_TRUE(StatusShows(63, "NP=000"));
  EXPECT_EQ(Entry(200), formats::SymbolEntry::Separator(0));
}

TEST(CurveGeneratorTailTest, SixFiveDigitNumbersAndALineFeed) {
  const auto tail = CurveGeneratorTail(514, 4660, 36, 61440, 1376, 4660);
  EXPECT_EQ(tail[0], 35);
  EXPECT_EQ(std::string(tail.begin() + 1, tail.begin() + 37),
            "00514 04660 00036 61440 01376 04660\n");
  EXPECT_EQ(tail[37], '\r');
}

}  // namespace
}  // namespace editor::symbols
