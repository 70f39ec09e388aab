#include <gtest/gtest.h>

#include "editor/navigation/common_keys.h"
#include "fixtures/tool_fixture.h"

namespace editor::surface {
namespace {

// Alt+F10: "Passo X:" and "Passo Y:", each read from a 3-character field at column 70.
class DefineStepTest : public tools::testing::ToolTest {};

TEST_F(DefineStepTest, EntriesBelowTheClipWindowLimitsSetTheStep) {
  struct Case {
    const char* keys;
    std::int16_t step_x, step_y;
  };
  // Each script holds only the keys that the dialog reads: a second question that is not
  // asked would end the script early.
  const Case cases[] = {
      {"\"5\" Enter \"5\" Enter", 5, 5},
      {"\"0\" Enter \"190\" Enter", 0, 190},  // a step of 0 is accepted
      {"\"638\" Enter \"191\" Enter", 638, 10},
      {"\"640\" Enter", 20, 10},  // not below x max: the step stays, no "Passo Y:"
      {"\"639\" Enter", 20, 10},
      {"\"abc\" Enter", 20, 10},
      {"Esc", 20, 10},
      {"\"7\" Enter Esc", 7, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Start(c.keys);
    navigation::CommonKeys(editor(), platform::keys::AltF10);
    EXPECT_EQ(editor().surface.cursor.step_x, c.step_x);
    EXPECT_EQ(editor().surface.cursor.step_y, c.step_y);
    EXPECT_TRUE(StatusShows(61, "              "));
  }
}

TEST_F(DefineStepTest, F10AfterAFreeStepGoesBackToTheCoarseOne) {
  Start("\"5\" Enter \"5\" Enter");
  navigation::CommonKeys(editor(), platform::keys::AltF10);
  navigation::CommonKeys(editor(), platform::keys::F10);
  EXPECT_EQ(editor().surface.cursor.step_x, 20);
  EXPECT_EQ(editor().surface.cursor.step_y, 10);
}

TEST_F(DefineStepTest, TheQuestionShowsInTheSecondaryArea) {
  Start("\"12\"");
  EXPECT_THROW(navigation::CommonKeys(editor(), platform::keys::AltF10), platform::ProgramExit);
  EXPECT_TRUE(StatusShows(61, "Passo X:"));
  EXPECT_TRUE(StatusShows(70, "12"));
}

}  // namespace
}  // namespace editor::surface
