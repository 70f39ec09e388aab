#include "editor/history/drawing_history.h"

#include <gtest/gtest.h>

#include <random>

namespace editor::history {
namespace {

// A drawing told apart by one panel byte and its name's first character.
DrawingSnapshot Drawing(std::uint8_t mark) {
  DrawingSnapshot drawing;
  // Mark 2 gives byte 2, a name starting with C and window (2, 0), so two marks differ in three
  // separate parts.
  drawing.image[1000] = mark;
  drawing.panel_name[0] = static_cast<char>('A' + mark);
  drawing.window = {mark, 0};
  return drawing;
}

TEST(DrawingHistoryTest, UndoAndRedoWalkTheRecordedDrawingsWithEverySmallPart) {
  DrawingHistory history;
  EXPECT_TRUE(history.Empty());
  for (std::uint8_t mark = 0; mark < 4; ++mark) history.Record(Drawing(mark));
  EXPECT_EQ(history.StepsBack(), 3u);
  EXPECT_FALSE(history.CanRedo());

  EXPECT_EQ(history.Undo(), Drawing(2));
  EXPECT_EQ(history.Undo(), Drawing(1));
  EXPECT_EQ(history.Undo(), Drawing(0));
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(history.Redo(), Drawing(1));
  EXPECT_EQ(history.Redo(), Drawing(2));
  EXPECT_EQ(history.Redo(), Drawing(3));
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Current(), Drawing(3));
}

TEST(DrawingHistoryTest, ANewChangeDropsTheStepsForward) {
  DrawingHistory history;
  for (std::uint8_t mark = 0; mark < 3; ++mark) history.Record(Drawing(mark));
  history.Undo();
  history.Undo();
  // The history stands at 0 with 1 and 2 ahead; recording 9 discards both, leaving 0 and 9, hence
  // one step back.
  history.Record(Drawing(9));
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.StepsBack(), 1u);
  EXPECT_EQ(history.Undo(), Drawing(0));
  EXPECT_EQ(history.Redo(), Drawing(9));
}

TEST(DrawingHistoryTest, AnAmendedDrawingIsTheOneBothNeighboursComeBackTo) {
  DrawingHistory history;
  for (std::uint8_t mark = 0; mark < 3; ++mark) history.Record(Drawing(mark));
  history.Undo();  // at 1, with a step back to 0 and one forward to 2
  DrawingSnapshot seen_anew = Drawing(1);
  seen_anew.window = {3, 4};
  seen_anew.panel_name[1] = 'Z';
  history.Amend(seen_anew);
  EXPECT_EQ(history.Undo(), Drawing(0));
  EXPECT_EQ(history.Redo(), seen_anew);
  EXPECT_EQ(history.Redo(), Drawing(2));
  EXPECT_EQ(history.Undo(), seen_anew);
}

// A full panel changed everywhere at each step, the worst case for the differences.
TEST(DrawingHistoryTest, AHundredStepsOfWholePanelChangesFitTheDefaultBudget) {
  std::mt19937 random(7);
  DrawingHistory history;
  DrawingSnapshot drawing;
  // The inclusive bound records 101 drawings, which make 100 steps.
  for (int step = 0; step <= 100; ++step) {
    for (auto& byte : drawing.image) byte = static_cast<std::uint8_t>(random());
    history.Record(drawing);
  }
  EXPECT_EQ(history.StepsBack(), 100u);
  EXPECT_LE(history.StepBytes(), DefaultHistoryBudgetBytes);
}

TEST(DrawingHistoryTest, PastItsBudgetTheOldestStepsGoFirst) {
  std::mt19937 random(3);
  std::vector<DrawingSnapshot> drawings(6);
  for (auto& drawing : drawings) {
    for (auto& byte : drawing.image) byte = static_cast<std::uint8_t>(random());
  }
  // Room for about two and a half steps of random bytes.
  DrawingHistory history(DrawingImageBytes * 5 / 2);
  for (const DrawingSnapshot& drawing : drawings) history.Record(drawing);
  // Six records make five steps of about one image each; two fit, so only drawings 3, 4 and 5 stay
  // reachable.
  ASSERT_EQ(history.StepsBack(), 2u);
  EXPECT_LE(history.StepBytes(), DrawingImageBytes * 5 / 2);
  EXPECT_EQ(history.Undo(), drawings[4]);
  EXPECT_EQ(history.Undo(), drawings[3]);
  EXPECT_FALSE(history.CanUndo());
}

// The digest of a drawing worked out from nothing but its bytes, format and header.
std::uint64_t DigestOf(const DrawingSnapshot& drawing) {
  return surface::DrawingDigest(formats::PanelBlocksIn(drawing.Panel()), drawing.format,
                                drawing.header);
}

// A seeded sequence of changes to a few rows, undos and redos, fed to one history as the rows
// that changed and to a reference as whole drawings: both stand at the same drawing after every
// action, and the digest followed along is the one the drawing's bytes give.
TEST(DrawingHistoryTest, RowChangesGiveTheDrawingsAndDigestsOfWholeOnes) {
  std::mt19937 random(23);
  DrawingHistory rows, whole;
  DrawingSnapshot drawing;
  rows.Record(drawing);
  whole.Record(drawing);
  for (int action = 0; action < 300; ++action) {
    const int what = static_cast<int>(random() % 6);
    if (what == 0 && whole.CanUndo()) {
      EXPECT_EQ(rows.Undo(), whole.Undo());
    } else if (what == 1 && whole.CanRedo()) {
      EXPECT_EQ(rows.Redo(), whole.Redo());
    } else {
      drawing = whole.Current();
      PieceChanges changes;
      for (std::size_t index = random() % 40; index < surface::ImagePieceCount;
           index += 1 + random() % 300) {
        const surface::ImagePiece piece = surface::PieceAt(index);
        drawing.image[piece.offset + random() % piece.length] ^= 0x81;
        changes.pieces.push_back(static_cast<std::uint16_t>(index));
        changes.bytes.insert(changes.bytes.end(), drawing.image.begin() + piece.offset,
                             drawing.image.begin() + piece.offset + piece.length);
      }
      drawing.header[40] = static_cast<std::uint8_t>(random());
      rows.Record(changes, drawing);
      whole.Record(drawing);
    }
    ASSERT_EQ(rows.Current(), whole.Current()) << "action " << action;
    ASSERT_EQ(rows.CurrentDigest(), DigestOf(whole.Current())) << "action " << action;
  }
}

TEST(DrawingHistoryTest, ARenameReachesTheDrawingsThatHadTheOldNameOnly) {
  DrawingHistory history;
  for (std::uint8_t mark = 0; mark < 4; ++mark) {
    DrawingSnapshot drawing = Drawing(mark);
    drawing.panel_name[0] = mark < 2 ? 'A' : 'B';
    history.Record(drawing);
  }
  history.Undo();  // at the third, named B, with the fourth (B) forward
  std::array<char, files::PanelNameChars> saved = files::BlankPanelName();
  saved[0] = 'C';
  history.Rename(history.Current().panel_name, saved);
  EXPECT_EQ(history.Current().panel_name[0], 'C');
  EXPECT_EQ(history.Redo().panel_name[0], 'C');
  history.Undo();
  EXPECT_EQ(history.Undo().panel_name[0], 'A') << "another name stays";
}

}  // namespace
}  // namespace editor::history
