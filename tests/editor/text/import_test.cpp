#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/text/escape_sequences.h"
#include "editor/text/text_import.h"
#include "editor/text/text_setting.h"
#include "test_font.h"
#include "fixtures/tool_fixture.h"

namespace editor::text {
namespace {

TEST(ImportEscapeTest, KnownCommandsSkipTheirParameters) {
  struct Case {
    char command;
    int parameters;
  };
  const Case cases[] = {{'W', 1}, {'4', 0}, {'K', 2}, {'Z', 2}, {'3', 1}, {'@', 0}, {'x', 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(EscapeParameterBytes(static_cast<std::uint8_t>(c.command)), c.parameters)
        << c.command;
  }
}

// Every printable code is a 4 x 6 cell with one inked column, so each character set is a
// column of ink at the pen's x, 6 rows up from the baseline.
class ImportSettingTest : public tools::testing::ToolTest {
 protected:
  void SetUp() override {
    Start();
    testing::TestAlphabet alphabet{4, 6, {}};
    for (int code = 0x21; code <= 0x7E; ++code) {
      alphabet.glyphs[static_cast<std::uint8_t>(code)] = {0x3F, 0, 0, 0};
    }
    testing::InstallFont(editor(), testing::MakeFontFile('1', {alphabet}));
    // Cell width 4, line pitch 6 + 2 = 8; the first baseline 8 rows below the top.
    block_ = {100, 119, 200, 230};
  }
  SetOutcome Set(std::string_view text) {
    bytes_.assign(text.begin(), text.end());
    pen_ = FirstPen(editor(), block_);
    return SetTextIntoBlock(editor(), import_, bytes_, block_, pen_);
  }
  // The x of every character set on the row `baseline`.
  std::vector<int> CharactersOn(int baseline) {
    std::vector<int> xs;
    for (int x = 0; x < 400; ++x) {
      if (PanelPixel(x, baseline) && PanelPixel(x, baseline - 5)) xs.push_back(x);
    }
    return xs;
  }

  PanelBlock block_;
  ImportState import_;
  Pen pen_;
  std::vector<std::uint8_t> bytes_;
};

TEST_F(ImportSettingTest, LinesAreCutAtTheRightEdgeAndStartAgainAfterCrLf) {
  EXPECT_EQ(Set("abcdefgh\r\nxy\x1A"
                "zz"),
            SetOutcome::TextEnded);
  // Four cells fit between 100 and 119: 100 + 4 * 4 + 4 passes 119.
  EXPECT_EQ(CharactersOn(208), (std::vector<int>{100, 104, 108, 112}));
  EXPECT_EQ(CharactersOn(216), (std::vector<int>{100, 104})) << "Ctrl-Z ends the text";
  EXPECT_EQ(import_.read_position, 0u);
}

TEST_F(ImportSettingTest, AmpersandPAsksForANewBlockAndIsNotPrinted) {
  EXPECT_EQ(Set("a&Qb&pc"), SetOutcome::BlockFull);
  EXPECT_EQ(CharactersOn(208), (std::vector<int>{100, 104, 108, 112}));
  EXPECT_EQ(import_.read_position, 6u) << "past the two bytes";
  pen_ = FirstPen(editor(), block_);
  EXPECT_EQ(SetTextIntoBlock(editor(), import_, bytes_, block_, pen_), SetOutcome::TextEnded);
  EXPECT_EQ(CharactersOn(208), (std::vector<int>{100, 104, 108, 112})) << "c over b";
}

TEST_F(ImportSettingTest, ALineFeedPastTheBottomIsTakenAgainInTheNextBlock) {
  // Baselines 208, 216, 224; the next, 232, passes the bottom at 230.
  EXPECT_EQ(Set("a\n\n\nb"), SetOutcome::BlockFull);
  EXPECT_EQ(import_.read_position, 3u);
  block_ = {300, 340, 300, 400};
  pen_ = FirstPen(editor(), block_);
  pen_.x = 300;
  EXPECT_EQ(SetTextIntoBlock(editor(), import_, bytes_, block_, pen_), SetOutcome::TextEnded);
  EXPECT_EQ(CharactersOn(208), (std::vector<int>{100}));
  EXPECT_EQ(CharactersOn(316), (std::vector<int>{300})) << "one line below 308";
}

TEST_F(ImportSettingTest, EscapeSequencesAndControlCodesAreSkipped) {
  // ESC W 1 skips three bytes, ESC 4 two, ESC with an unknown command two (the command byte
  // goes with it); BS steps back, so "d" lands on "c".
  EXPECT_EQ(Set("\x1BW1a\x1B"
                "4b\x1B"
                "xc\x01\bd"),
            SetOutcome::TextEnded);
  EXPECT_EQ(CharactersOn(208), (std::vector<int>{100, 104, 108}));
}

TEST_F(ImportSettingTest, NothingIsSetOutsideTheBlock) {
  // Backspaces at the line's start stay at the left edge, so "a" and "b" land at 100 and 104.
  EXPECT_EQ(Set("\b\bab\r\b\bc"), SetOutcome::TextEnded);
  EXPECT_EQ(CharactersOn(208), (std::vector<int>{100, 104})) << "c over a";
  EXPECT_EQ(PanelInk(), 2 * 6);

  // A block six rows high is lower than its first line (baseline 208): it is full at once and
  // the next block sets the text from its first byte.
  block_ = {100, 119, 200, 205};
  EXPECT_EQ(Set("ab"), SetOutcome::BlockFull);
  EXPECT_EQ(import_.read_position, 0u);
  EXPECT_EQ(PanelInk(), 2 * 6) << "nothing more set";
}

TEST_F(ImportSettingTest, ContinueWithoutATextDoesNothing) {
  ContinueTextCommand(editor());
  EXPECT_EQ(PanelInk(), 0);
  EXPECT_EQ(ScreenInk(), 0);
}

}  // namespace
}  // namespace editor::text
