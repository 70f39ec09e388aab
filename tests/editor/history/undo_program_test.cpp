// Undo and redo as a user meets them: mik2d, headless, each action taken back with Ctrl+Z must
// leave the screen and the panel exactly as a run that never did it, and Ctrl+Y must bring it
// back exactly as a run that never took it back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_dumps.h"

namespace editor {
namespace {

using editor::testing::Dumps;
using editor::testing::RunDumps;

// A rectangle from (320, 96) to (380, 116) through TELA, back at the main loop, the cursor at
// (380, 116).
constexpr const char* Rectangle = "Enter F2 r Enter Right Right Right Down Down Enter Esc Esc ";

struct Case {
  const char* what;
  std::string before;  // the drawing the action starts from
  std::string action;  // one thing the user did
  std::string after;   // where the run ends; Ctrl+C where the action moved the cursor
  std::string prepare = "";
  std::string note = "";  // NOTA.TXT
};

void ExpectUndoAndRedo(const Case& c) {
  SCOPED_TRACE(c.what);
  const Dumps without = RunDumps(c.prepare, c.before + c.after, c.note);
  const Dumps with = RunDumps(c.prepare, c.before + c.action + c.after, c.note);
  ASSERT_NE(with, without) << "the action changed nothing";
  EXPECT_EQ(RunDumps(c.prepare, c.before + c.action + " Ctrl+Z " + c.after, c.note), without)
      << "undo";
  EXPECT_EQ(RunDumps(c.prepare, c.before + c.action + " Ctrl+Z Ctrl+Y " + c.after, c.note), with)
      << "redo";
}

TEST(UndoProgramTest, EachFigureIsOneStepInsideItsToolAndAtTheMainLoop) {
  // An arc through three points defined, smoothed by the curve generator and stored as ARCO.
  const std::string with_symbol =
      std::string(Rectangle) +
      "F4 d \"arco\" Enter Enter Right Right Right Down Down Enter Right Right Right Up Up Enter "
      "F2 F3 Enter F4 Esc ";
  for (const Case& c : std::vector<Case>{
           {"a line, inside Linha", std::string(Rectangle) + "F2 l Enter Left Left Enter ",
            "Enter Up Up Enter Down Down", " Esc Esc"},
           {"a line, at the main loop", Rectangle, "F2 l Enter Up Up Enter Down Down Esc Esc", ""},
           {"a rectangle, inside Retangulo", "Enter F2 r Enter Right Right Right Down Down Enter ",
            "Enter Left Left Down Down Enter Right Right Up Up", " Esc Esc"},
           {"a circle", Rectangle, "F2 u Enter Left Left Up Up Enter Right Right Down Down Esc Esc",
            ""},
           {"a trail", Rectangle, "F2 o Enter Right Right Down Esc Left Left Up Esc Esc", ""},
           {"a dimension label", Rectangle, "F2 e c Enter \"25\" Enter F3 Enter Esc Esc", ""},
           {"a text session", Rectangle, "F2 e e \"abc\" Esc Esc", " Ctrl+C"},
           {"a symbol traced", with_symbol, "F4 t \"ARCO\" Enter Esc", ""},
       }) {
    ExpectUndoAndRedo(c);
  }
}

TEST(UndoProgramTest, EachFillEditAndBlockOperationIsOneStep) {
  const std::string inside = std::string(Rectangle) + "Up Left ";
  const std::string with_cut =
      std::string(Rectangle) + "F2 t Enter Left Left Left Up Up Enter Esc ";
  for (const Case& c : std::vector<Case>{
           {"a fill", inside, "F2 p Enter Enter Esc Esc", ""},
           {"a hatch", inside, "F2 p Enter F2 Right Enter Enter Esc Esc", ""},
           {"an erase", Rectangle, "F2 a Enter Left Left Up Up Enter Right Right Down Down Esc Esc",
            ""},
           {"an invert", Rectangle,
            "F2 i Enter Left Left Up Up Enter Right Right Down Down Esc Esc", ""},
           {"a paste", with_cut, "F2 c Enter Right Right Right Enter Left Left Left Esc Esc", ""},
           {"a move", Rectangle,
            "F2 m Enter Left Left Left Up Up Enter Enter Right Right Enter Esc Right Down Down",
            ""},
           {"a zoom edit laid back", Rectangle, "F2 z Enter F1 Right F1 Enter Esc", " Ctrl+C"},
       }) {
    ExpectUndoAndRedo(c);
  }
}

TEST(UndoProgramTest, PanelReadsClearsImportsPainelOperationsAndPlaybacksAreOneStepEach) {
  const std::string saved = "Enter F2 l Enter Down Down Down Enter Esc Esc F5 p g \"CASA\" Enter";
  const std::string recorded =
      "Enter Alt+F5 Enter F2 l Enter Right Right Down Enter Esc Esc Alt+F5 \"DEMO\" Enter";
  for (const Case& c : std::vector<Case>{
           // Ler, Sobrepor or Misturar, not saved, CASA.PNL from the list, and the name as it is.
           {"a panel read over the drawing", Rectangle, "F5 p l s n Enter Enter", "", saved},
           {"a panel read mixed into the drawing", Rectangle, "F5 p l m n Enter Enter", "", saved},
           {"the panel cleared", Rectangle, "F3 a p Esc", ""},
           {"a PAINEL line", Rectangle, "F3 l Enter Right Right Up Enter Esc Esc", ""},
           {"a PAINEL line, inside the tool", std::string(Rectangle) + "F3 l Enter Up Enter ",
            "Enter Left Left Enter Right Right", " Esc Esc"},
           // The rectangle's quarter-size image lies at (280, 24)..(295, 29) of the view.
           {"a PAINEL erase, inside the tool",
            std::string(Rectangle) + "F3 a b Left Left Up Up Up Up Up Up Up Up ",
            "Enter Right Down Enter Left Up", " Esc Esc"},
           {"a macro played", Rectangle, "Alt+F6 Esc \"DEMO\" Enter", " Ctrl+C", recorded},
           {"a macro played silently", Rectangle, "Alt+F8 Esc \"DEMO\" Enter", " Ctrl+C",
            recorded},
           {"a text imported", Rectangle,
            "F7 t l \"NOTA\" Enter Left Left Up Up Enter Right Right Down Down Enter Esc", "", "",
            "ABC\r\nDEF\r\n"},
       }) {
    ExpectUndoAndRedo(c);
  }
}

TEST(UndoProgramTest, RedoIsLostOnceANewChangeIsMade) {
  const std::string two_lines =
      std::string(Rectangle) + "F2 l Enter Up Up Enter Down Down Esc Esc ";
  const std::string third = "F2 l Enter Left Left Enter Right Right Esc Esc";
  // Ctrl+Z, a new line, then Ctrl+Y: the line taken back stays away.
  EXPECT_EQ(RunDumps("", two_lines + "Ctrl+Z " + third + " Ctrl+Y"),
            RunDumps("", std::string(Rectangle) + third));
}

TEST(UndoProgramTest, TheHistorySurvivesARestartAndGoesBackPastTheFirstDrawing) {
  // Ctrl+C in the middle of a line, then two steps back: the rectangle and nothing.
  const Dumps blank = RunDumps("", "Enter");
  EXPECT_EQ(RunDumps("", std::string(Rectangle) + "F2 l Enter Up Ctrl+C Ctrl+Z Ctrl+Z Ctrl+Z"),
            blank);
}

}  // namespace
}  // namespace editor
