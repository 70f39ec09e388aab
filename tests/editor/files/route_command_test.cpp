/*
 * Runs the route command on queued keys and checks that only a route ending in a backslash
 * replaces the old one.
 */
#include "editor/files/route_command.h"

#include "fixtures/shell_fixture.h"

namespace editor::files {
namespace {

class RouteTest : public ui::testing::ShellTest {};

TEST_F(RouteTest, ARouteWithoutTheClosingBackslashIsRefusedAndOfferedAgainAsTyped) {
  // "C:\DESENHOS" is refused; the field comes back holding it, so one more "\" completes it.
  Start(
      "\"C:\\\\DESENHOS\" Enter PrtSc Enter"
      " Right Right Right Right Right Right Right Right Right Right Right \"\\\\\" Enter");
  // Counting the shots proves that the check inside the callback ran at all, while the refusal was
  // on the screen.
  int shots = 0;
  OnPrintScreen([&] {
    ++shots;
    EXPECT_TRUE(StatusShows(0, "Rota devera terminar com \"\\\". Tecle [ENTER]."));
  });
  RouteCommand(editor());
  EXPECT_EQ(shots, 1);
  EXPECT_EQ(editor().paths.route, "C:\\DESENHOS\\");
}

TEST_F(RouteTest, EscKeepsTheRouteAndAnEmptyEntryIsRefused) {
  Start("\"X:\\\\\" Esc   Del Del Del Del Enter Enter Esc");
  editor().paths.route = "C:\\";
  RouteCommand(editor());
  EXPECT_EQ(editor().paths.route, "C:\\");
  // The second call empties the field, has that refused, answers the message and leaves with Esc.
  RouteCommand(editor());
  EXPECT_EQ(editor().paths.route, "C:\\");
}

}  // namespace
}  // namespace editor::files
