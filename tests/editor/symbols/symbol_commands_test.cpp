// The library commands, symbol drawing and tracing on a test editor.
#include "editor/symbols/symbol_commands.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "editor/surface/cursor.h"
#include "editor/symbols/panel_rectangle.h"
#include "editor/symbols/symbol_drawing.h"
#include "editor/symbols/symbol_library.h"
#include "editor/symbols/symbol_tracing.h"
#include "fixtures/symbol_records.h"
#include "fixtures/tool_fixture.h"

namespace editor::symbols {
namespace {

using testing::Concatenate;
using testing::StoredRecord;
using Pixels = std::set<std::pair<int, int>>;

// Symbol units of pixel (x, y).
formats::SymbolEntry At(int x, int y) {
  // Natural tracing divides by the same 50, so a symbol built from these points comes back on the
  // pixels named here. The products must fit 16 bits, which holds for x and y up to 1310.
  return {static_cast<std::uint16_t>(x * 50), static_cast<std::uint16_t>(y * 50)};
}

// Runs library commands on a library that Begin puts in place, with the keys they ask for taken
// from the script. Tests then compare the library's bytes, the status line or the set of inked
// pixels.
class SymbolCommandsTest : public tools::testing::ToolTest {
 protected:
  // Start comes first because the rest writes into the editor it prepares; a test may call Begin
  // again for a fresh run. The records are laid end to end in the points area and must fit there.
  // In spite of its name, used_count receives their total size in bytes, not the number of
  // symbols.
  void Begin(std::string_view script, const std::vector<std::vector<std::uint8_t>>& records) {
    Start(script);
    library_ = Concatenate(records);
    std::copy(library_.begin(), library_.end(), PointsArea(editor()).begin());
    editor().symbols.used_count = static_cast<std::uint16_t>(library_.size());
    editor().tools.current_style = 1;
    editor().tools.general_style = 1;
  }
  std::vector<std::uint8_t> LibraryBytes() {
    const auto library = Library(editor());
    return {library.begin(), library.end()};
  }
  // Stops at row 191, so messages on the status line do not count as ink.
  Pixels ScreenInkSet() {
    Pixels ink;
    for (int y = 0; y < 192; ++y)
      for (int x = 0; x < 640; ++x)
        if (ScreenPixel(x, y)) ink.emplace(x, y);
    return ink;
  }
  std::vector<std::uint8_t> library_;
};

// A has no height and BB no width, which exercises the flat cases of fitting. A and AC share a
// first letter for the prefix pattern, and BB alone ends in B.
const auto HorizontalA = StoredRecord("A", {At(10, 20), At(30, 20)});
const auto VerticalB = StoredRecord("BB", {At(50, 20), At(50, 40)});
const auto DiagonalC = StoredRecord("AC", {At(0, 0), At(10, 10)});

TEST_F(SymbolCommandsTest, DeletingOneOfSeveralSetsTheFlagAndTheLastClearsIt) {
  // The name is typed in lower case and must still find BB.
  Begin("\"bb\" Enter", {HorizontalA, VerticalB, DiagonalC});
  DeleteSymbolCommand(editor());
  // The record after the deleted one moves down, leaving no gap between A and AC.
  EXPECT_EQ(LibraryBytes(), Concatenate({HorizontalA, DiagonalC}));
  EXPECT_TRUE(editor().symbols.library_modified);

  Begin("\"A\" Enter", {HorizontalA});
  // Set beforehand so that the clearing by the last deletion can be seen.
  editor().symbols.library_modified = true;
  DeleteSymbolCommand(editor());
  EXPECT_EQ(editor().symbols.used_count, 0);
  EXPECT_FALSE(editor().symbols.library_modified);
}

TEST_F(SymbolCommandsTest, StarAsksToDeleteAllAndOnlySConfirms) {
  // "*" then x: asked again; "A B" refused without a message; an unknown name reported.
  Begin("\"*\" Enter x \"A B\" Enter \"Q\" Enter Enter Esc", {HorizontalA, VerticalB});
  // The count is taken just before the command, so earlier bells do not matter.
  const std::uint32_t bells = machine().BellCount();
  DeleteSymbolCommand(editor());
  EXPECT_EQ(LibraryBytes(), library_);
  EXPECT_EQ(machine().BellCount(), bells + 2);

  Begin("\"*\" Enter s", {HorizontalA, VerticalB});
  editor().symbols.library_modified = true;
  DeleteSymbolCommand(editor());
  EXPECT_EQ(editor().symbols.used_count, 0);
  EXPECT_FALSE(editor().symbols.library_modified);
}

TEST_F(SymbolCommandsTest, AnEmptyLibraryIsRefusedWithOneKey) {
  Begin("Enter", {});
  EXPECT_TRUE(RefuseEmptyLibrary(editor()));
  EXPECT_TRUE(StatusShows(0, "Carregue arquivo de SIMBOLOS. [F5]-Disco."));
}

TEST_F(SymbolCommandsTest, AnOldFormatLibraryIsEmptiedAfterReading) {
  auto old = HorizontalA;
  // HorizontalA was copied, so clearing the format word leaves the shared record intact for the
  // other tests.
  formats::WriteWord(old, formats::SymbolFormatOffset, 0);
  Begin("Enter", {old});
  CheckSymbolFileFormat(editor());
  EXPECT_EQ(editor().symbols.used_count, 0);
  EXPECT_TRUE(StatusShows(0, "ATENCAO: Arquivo precisa ser convertido."));
}

TEST_F(SymbolCommandsTest, PatternsDrawTheirGroupFittedAsOne) {
  // A (10..30, 20) and AC (0..10, 0..10) together span 30 x 20 pixels: into the elastic box
  // (100, 100)..(130, 120) they keep their pixel sizes.
  Begin("", {HorizontalA, VerticalB, DiagonalC});
  // The anchor and the cursor's target are the two corners of the elastic box. The group spans
  // 1500 x 1000 units and the box 30 x 20 pixels, so the scale is 1 / 50 and A's line lands on y =
  // 120, x 110 to 130.
  editor().surface.block.anchor = {100, 100};
  editor().surface.cursor.target = {130, 120};
  DrawSymbols(editor(), "A*", FitMode::Elastic);
  Pixels expected;
  for (int x = 110; x <= 130; ++x) expected.emplace(x, 120);
  for (int i = 0; i <= 10; ++i) expected.emplace(100 + i, 100 + i);
  EXPECT_EQ(ScreenInkSet(), expected);
  // Drawing must leave the box corners and the plot mode as it found them, since other operations
  // share this state.
  EXPECT_EQ(editor().surface.block.anchor, (surface::ScreenPoint{100, 100}));
  EXPECT_EQ(editor().surface.cursor.target, (surface::ScreenPoint{130, 120}));
  EXPECT_EQ(editor().surface.drawing.plot_mode, surface::PlotMode::Xor);

  // *B: only BB, a vertical line whose width 0 becomes 1: every point on the box's left edge.
  Begin("", {HorizontalA, VerticalB, DiagonalC});
  // The corners are given bottom right first, yet the symbol must fill the box from (200, 100):
  // its 20 pixels of height stretch to 50.
  editor().surface.block.anchor = {300, 150};
  editor().surface.cursor.target = {200, 100};
  DrawSymbols(editor(), "*B", FitMode::Elastic);
  expected.clear();
  for (int y = 100; y <= 150; ++y) expected.emplace(200, y);
  EXPECT_EQ(ScreenInkSet(), expected);
}

TEST_F(SymbolCommandsTest, NaturalTracingDrawsWhereTheSymbolWasDefined) {
  Begin("\"ac\" Enter", {HorizontalA, DiagonalC});
  // Far from the symbol's own place, so the expected diagonal at (0, 0) shows that natural tracing
  // ignores the cursor's position.
  editor().surface.cursor.target = {400, 150};
  editor().surface.cursor.drawn = {400, 150};
  // The command is entered with the cursor on the screen and leaves it there. The second
  // DrawCursor inverts it away; without this pair the cross would be counted as ink.
  surface::DrawCursor(editor());
  TraceSymbolsCommand(editor(), FitMode::Natural);
  Pixels expected;
  for (int i = 0; i <= 10; ++i) expected.emplace(i, i);
  surface::DrawCursor(editor());
  EXPECT_EQ(ScreenInkSet(), expected);
  EXPECT_EQ(editor().symbols.tracing_name, "AC");
}

TEST_F(SymbolCommandsTest, RepeatDrawsTheLastBoxSizeAtTheCursor) {
  // Step 1 x 1; a 100 x 40 box from (100, 50), then F3 with the cursor at (300, 120).
  std::string script = "\"a\" Enter F10 Enter ";
  for (int i = 0; i < 100; ++i) script += "Right ";
  for (int i = 0; i < 40; ++i) script += "Down ";
  script += "Enter ";
  for (int i = 0; i < 100; ++i) script += "Right ";
  for (int i = 0; i < 30; ++i) script += "Down ";
  script += "F3 Esc";
  Begin(script, {HorizontalA});
  editor().surface.cursor.target = {100, 50};
  editor().surface.cursor.drawn = {100, 50};
  surface::DrawCursor(editor());
  // The box runs from (100, 50) to (200, 90). A has no height, so it lands on the top row: y = 50
  // for the box and y = 120 for the repeat.
  TraceSymbolsCommand(editor(), FitMode::Elastic);
  surface::DrawCursor(editor());
  Pixels expected;
  for (int x = 100; x <= 200; ++x) expected.emplace(x, 50);
  for (int x = 300; x <= 400; ++x) expected.emplace(x, 120);
  EXPECT_EQ(ScreenInkSet(), expected);
  // The sizes are distances between corners, so a width of 100 draws 101 pixels.
  EXPECT_EQ(editor().symbols.last_box_width, 100);
  EXPECT_EQ(editor().symbols.last_box_height, 40);
  EXPECT_TRUE(editor().files.drawing_modified);
}

TEST_F(SymbolCommandsTest, ModeChosenWithF6IsRememberedForTheNextActivation) {
  Begin("\"a\" Enter F6 e Esc \"a\" Enter Esc", {HorizontalA});
  TraceSymbolsCommand(editor(), editor().symbols.remembered_fit_mode);
  EXPECT_EQ(editor().symbols.remembered_fit_mode, FitMode::Elastic);
  // The script serves both calls, and the remembered mode is read again here, after the first call
  // has changed it to elastic.
  TraceSymbolsCommand(editor(), editor().symbols.remembered_fit_mode);
  EXPECT_TRUE(StatusShows(53, "[EL]"));
}

TEST(PanelRectangleTest, FramesGrowInwardsAndDownwards) {
  Pixels thick;
  // With thickness 2 the bars are 3 rows high and the uprights 4 columns wide. The top and left
  // sides grow into the rectangle, while the bottom and right ones start at 80 and run past it, to
  // row 82 and column 83.
  ForEachFramePixel({40, 40, 80, 80}, 2, [&](int x, int y) { thick.emplace(x, y); });
  Pixels expected;
  for (int x = 40; x <= 80; ++x)
    for (int y : {40, 41, 42, 80, 81, 82}) expected.emplace(x, y);
  for (int y = 40; y <= 82; ++y)
    for (int x : {40, 41, 42, 43, 80, 81, 82, 83}) expected.emplace(x, y);
  EXPECT_EQ(thick, expected);

  Pixels fine;
  // At thickness 0 the sides are single lines, and in a box of 3 x 2 pixels they cover every
  // pixel. The set hides repeated visits, so the test does not limit how often a pixel is
  // reported.
  ForEachFramePixel({10, 10, 12, 11}, 0, [&](int x, int y) { fine.emplace(x, y); });
  EXPECT_EQ(fine, (Pixels{{10, 10}, {11, 10}, {12, 10}, {10, 11}, {11, 11}, {12, 11}}));
}

}  // namespace
}  // namespace editor::symbols
