// The step rule in whole-program runs: a step is the drawing the user sees, so whatever next
// loads the screen from the panel after Ctrl+Z or Ctrl+Y shows the right drawing; each one-shot
// operation at a menu is a step of its own; a save is no step; and "modified" is measured from
// the drawing last read or saved. Each case is compared with a run that never did what was
// taken back.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_dumps.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using editor::testing::Dumps;
using editor::testing::HoldsARecoveryCopy;
using editor::testing::RunDumps;
using editor::testing::RunProgram;
using editor::testing::StateHomeSetting;
using editor::testing::TempDirectory;

// Four lines fixed inside Linha, each starting at the cursor and leaving it at its end, and one
// that takes the cursor back to its start (Ctrl+Z does not move the cursor).
const std::string L1 = "Enter Right Right Enter ";
const std::string L2 = "Enter Down Down Enter ";
const std::string L2Back = "Enter Down Down Enter Up Up ";
const std::string L3 = "Enter Left Left Left Enter ";
const std::string L4 = "Enter Up Enter ";
// A rectangle around (300..380, 76..116) through TELA, back at the main loop.
const std::string Box = "Enter Left Up Up F2 r Enter Right Right Right Right Down Down Down Down "
                        "Enter Esc Esc Left Left Up Up ";

struct Case {
  const char* what;
  std::string script;    // with the step taken back
  std::string expected;  // the same drawing made without it
};

void ExpectSameDrawings(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RunDumps("", c.script), RunDumps("", c.expected));
  }
}

TEST(StepRuleProgramTest, WhatLoadsTheScreenFromThePanelAfterAnUndoShowsTheRightDrawing) {
  const std::string four = "Enter F2 l " + L1 + L2 + L3 + L4;
  const std::string three = "Enter F2 l " + L1 + L2 + L3;
  ExpectSameDrawings({
      {"undo at the main loop, then Ctrl+C", four + "Esc Esc Ctrl+Z Ctrl+C",
       three + "Esc Esc Ctrl+C"},
      {"undo inside the tool, redo at the main loop, then Ctrl+C",
       four + "Ctrl+Z Esc Esc Ctrl+Y Ctrl+C", four + "Esc Esc Ctrl+C"},
      {"undo inside the paint tool, then a hatch",
       Box + "F2 l " + L1 + L2Back + "Esc Esc Right Down F2 p Ctrl+Z Enter F2 Right Enter Enter Esc Esc",
       Box + "F2 l " + L1 + "Esc Esc Right Down F2 p Enter F2 Right Enter Enter Esc Esc"},
      {"undo inside the rectangle tool, then a rectangle",
       "Enter F2 l " + L1 + L2Back + "Esc Esc F2 r Ctrl+Z Enter Up Up Enter Esc Esc",
       "Enter F2 l " + L1 + "Esc Esc F2 r Enter Up Up Enter Esc Esc"},
      {"undo, then a macro recording starts",
       "Enter F2 l " + L1 + L2Back + "Esc Esc Ctrl+Z Alt+F5 Enter Alt+F5 \"M\" Enter Ctrl+C",
       "Enter F2 l " + L1 + "Esc Esc Alt+F5 Enter Alt+F5 \"M\" Enter Ctrl+C"},
      {"undo inside a PAINEL tool, then leaving panel mode",
       "Enter F2 l " + L1 + L2Back + "Esc Esc F3 l Ctrl+Z Esc Esc Ctrl+C",
       "Enter F2 l " + L1 + "Esc Esc F3 l Esc Esc Ctrl+C"},
  });
}

TEST(StepRuleProgramTest, EachOneShotOperationAtAMenuIsAStepOfItsOwn) {
  const std::string zoom = "z Enter F1 Right F1 Enter ";
  const std::string zoom_elsewhere = "z Enter Left Left F1 Enter ";
  const std::string text = "e e \"ab\" Esc ";
  const std::string text_elsewhere = "e e Down Down \"cd\" Esc ";
  const std::string move = "m Enter Left Left Up Up Enter Enter Right Right Enter Esc ";
  ExpectSameDrawings({
      {"two zoom edits in one TELA visit", Box + "F2 " + zoom + zoom_elsewhere + "Esc Ctrl+Z",
       Box + "F2 " + zoom + "Esc"},
      {"two text sessions in one ESCREVER visit",
       Box + "F2 " + text + text_elsewhere + "Esc Ctrl+Z Ctrl+C", Box + "F2 " + text + "Esc Ctrl+C"},
      {"a move then a zoom from the menu of menus",
       Box + "Alt+F1 Enter " + move + zoom + "Esc Esc Ctrl+Z Ctrl+C",
       Box + "Alt+F1 Enter " + move + "Esc Esc Ctrl+C"},
  });
}

TEST(StepRuleProgramTest, AClosedWindowAtAMenuKeepsTheOperationJustFinished) {
  ExpectSameDrawings({
      {"a zoom edit, closed at TELA", Box + "F2 z Enter F1 Right F1 Enter Close n Ctrl+C",
       Box + "F2 z Enter F1 Right F1 Enter Esc Ctrl+C"},
      {"a text, closed at ESCREVER", Box + "F2 e e \"ab\" Esc Close n Ctrl+C",
       Box + "F2 e e \"ab\" Esc Esc Ctrl+C"},
      {"a move, closed at the menu of menus",
       Box + "Alt+F1 Enter m Enter Left Left Up Up Enter Enter Right Right Enter Esc Close n "
             "Ctrl+C",
       Box + "Alt+F1 Enter m Enter Left Left Up Up Enter Enter Right Right Enter Esc Esc Esc "
             "Ctrl+C"},
  });
}

TEST(StepRuleProgramTest, ASaveIsNoStepTheNameStaysAndRedoSurvivesIt) {
  const std::string two = "Enter F2 l " + L1 + L2 + "Esc Esc ";
  const std::string one = "Enter F2 l " + L1 + "Esc Esc ";
  // The menu of menus shows the panel name on the status line.
  const std::string show_name = " Alt+F1";
  ExpectSameDrawings({
      {"undo after a save", two + "F5 p g \"A\" Enter Ctrl+Z" + show_name,
       one + "F5 p g \"A\" Enter" + show_name},
      {"redo after a save", two + "Ctrl+Z F5 p g \"A\" Enter Ctrl+Y" + show_name,
       two + "F5 p g \"A\" Enter" + show_name},
  });
}

// Whether a run that ends with its key script (the editor then keeps a recovery copy of a
// drawing with changes) left a copy: a drawing not modified leaves none.
bool LeavesARecoveryCopy(const std::string& script) {
  TempDirectory dir;
  const fs::path state = dir.root() / "state";
  EXPECT_EQ(RunProgram(dir, script, "", StateHomeSetting(state)), 0);
  return HoldsARecoveryCopy(state);
}

TEST(StepRuleProgramTest, ModifiedMeansDifferentFromTheDrawingLastReadOrSaved) {
  const std::string line = "F2 l " + L1 + "Esc Esc ";
  const std::string other = "F2 l " + L2 + "Esc Esc ";
  struct Modified {
    const char* what;
    std::string script;
    bool modified;
  };
  for (const Modified& c : std::vector<Modified>{
           {"a line", "Enter " + line, true},
           {"a line taken back to the blank start", "Enter " + line + "Ctrl+Z", false},
           {"taken back inside the tool", "Enter F2 l " + L1 + "Ctrl+Z Esc Esc", false},
           {"a line after a save, taken back", "Enter " + line + "F5 p g \"A\" Enter " + other +
                                                    "Ctrl+Z",
            false},
           {"redone away from the saved drawing",
            "Enter " + line + "F5 p g \"A\" Enter " + other + "Ctrl+Z Ctrl+Y", true},
           {"undone past the save", "Enter " + line + "F5 p g \"A\" Enter Ctrl+Z", true},
       }) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LeavesARecoveryCopy(c.script), c.modified);
  }
}

}  // namespace
}  // namespace editor
