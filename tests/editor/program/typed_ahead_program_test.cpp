// Keys typed ahead (the key script's Ahead: keys) in the whole program: an Esc the editor finds
// waiting while it works cancels a print and a macro playback, and a read that flushes the
// type-ahead buffer throws such a key away.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fixtures/editor_fixture.h"
#include "platform/image_file.h"
#include "fixtures/program_run.h"

namespace editor {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A rectangle near the top left of the panel, then IMPRIMIR Painel with the box's three items
// taken as they are; the keys after the box's last Enter are the script's next words.
constexpr std::string_view RectangleAndPrintBox =
    "Enter\n"
    "F2 r Enter Right Right Down Down Enter Esc Esc\n"
    "F6 i p Enter Enter Enter ";

// The bytes a panel print sends whether or not it was cancelled: LF, CR, and the line spacing
// put back.
constexpr std::size_t ClosingBytes = 5;

Bytes Printed(std::string_view keys_after_box) {
  testing::TempDirectory dir;
  EXPECT_EQ(
      testing::RunProgram(dir, std::string(RectangleAndPrintBox) + std::string(keys_after_box), ""),
      0);
  return testing::FileBytes(dir.root() / "PRINTER.PRN");
}

TEST(TypedAheadProgramTest, EscWaitingWhileThePanelPrintsCancelsThePrint) {
  // Enter answers "Prepare a impressora"; Esc is waiting as the first line has gone out.
  const Bytes whole = Printed("Enter Esc");
  const Bytes cancelled = Printed("Enter Ahead:Esc Esc");
  ASSERT_GT(whole.size(), 100u);
  ASSERT_GT(cancelled.size(), ClosingBytes);
  EXPECT_LT(cancelled.size() + 100, whole.size());
  // What went out before the cancel is what the whole print begins with, and the print still
  // closes as a whole one does.
  EXPECT_TRUE(std::equal(cancelled.begin(), cancelled.end() - ClosingBytes, whole.begin()));
  EXPECT_TRUE(
      std::equal(cancelled.end() - ClosingBytes, cancelled.end(), whole.end() - ClosingBytes));
}

TEST(TypedAheadProgramTest, AFlushedReadThrowsAKeyTypedAheadAway) {
  // The Esc typed after the box's last Enter is flushed by the read of "Prepare a impressora",
  // which then takes the Enter: the print is the whole one.
  const Bytes whole = Printed("Enter Esc");
  ASSERT_GT(whole.size(), 100u);
  EXPECT_EQ(Printed("Ahead:Esc Enter Esc"), whole);
}

// A line drawn through TELA and recorded as DEMO.MAC.
constexpr std::string_view RecordDemo =
    "Space Alt+F5 Enter  F2 l Enter Right Right Down Enter Esc Esc  Alt+F5 \"DEMO\" Enter";

TEST(TypedAheadProgramTest, EscWaitingAsAMacroPlaysStopsThePlayback) {
  testing::TempDirectory dir;
  ASSERT_EQ(testing::RunProgram(dir, RecordDemo, ""), 0);
  auto ink_after = [&dir](const std::string& script) {
    EXPECT_EQ(testing::RunProgram(dir, script, "--dump-panel panel.pbm"), 0);
    platform::ImageReadResult read = platform::ReadImageFile(dir.root() / "panel.pbm");
    EXPECT_TRUE(read.error.empty()) << read.error;
    return testing::InkOf(read.picture).size();
  };
  // Played to its end, the macro draws the line; an Esc waiting when the playback starts
  // stops it, in the paced playback (Alt+F6) and in the silent one (Alt+F8) alike.
  EXPECT_GT(ink_after("Space Alt+F6 Esc \"DEMO\" Enter"), 0u);
  EXPECT_EQ(ink_after("Space Alt+F6 Esc \"DEMO\" Enter Ahead:Esc"), 0u);
  EXPECT_GT(ink_after("Space Alt+F8 Esc \"DEMO\" Enter"), 0u);
  EXPECT_EQ(ink_after("Space Alt+F8 Esc \"DEMO\" Enter Ahead:Esc"), 0u);
}

}  // namespace
}  // namespace editor
