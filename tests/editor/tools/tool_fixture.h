#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/editor.h"
#include "platform/machine.h"

// An editor on a test machine, in graphics mode with its memory claimed, for the tests of the
// cursor, the common keys and the drawing tools.
namespace editor::tools::testing {

class ToolTest : public ::testing::Test {
 protected:
  // A new machine typing `script` (key names as in key scripts) and an editor on it, with the
  // screen in mode 6 and the panel blank.
  void Start(std::string_view script = "");

  Editor& editor() { return *editor_; }
  platform::Machine& machine() { return *machine_; }

  bool ScreenPixel(int x, int y);
  void SetScreenPixel(int x, int y, bool ink);
  bool PanelPixel(int x, int y);
  void SetPanelPixel(int x, int y, bool ink);
  // Counts the set pixels of the drawing rows (0..191) and of the panel.
  int ScreenInk();
  int PanelInk();

  // Screen rows y0..y1, columns x0..x1 as text: "#" ink, "." blank.
  std::vector<std::string> ScreenPicture(int x0, int y0, int x1, int y1);

  // The 8 x 8 character cells of the status line from `column` on, as `text` would show them
  // printed at that column; true when they match.
  bool StatusShows(int column, std::string_view text);

  // Fills the inclusive screen rectangle with ink.
  void FillScreen(int x0, int y0, int x1, int y1);

 private:
  std::unique_ptr<platform::Machine> machine_;
  std::unique_ptr<Editor> editor_;
};

}  // namespace editor::tools::testing
