// A picture imported by mikpanel as a cut file, read and pasted by the editor as a user does
// (DISCO, Cortes, Ler; then COLAR): the screen's drawing rows hold the picture where it was
// pasted.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/image_file.h"
#include "tests/fixtures/temp_folder.h"

namespace {

namespace fs = std::filesystem;

class MikpanelCutProgramTest : public ::testing::Test {
 protected:
  // Runs a command line in the folder with only the system on PATH and a state folder of its
  // own; its exit status.
  int Run(const std::string& command) const {
    const std::string line = "cd '" + dir_.string() + "' && XDG_STATE_HOME='" +
                             (dir_ / "state").string() + "' PATH=/usr/bin:/bin " + command +
                             " >output.txt 2>&1";
    const int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  test_fixtures::TempFolder temp_folder_{"mikpanel_cut"};
  const fs::path dir_ = temp_folder_.root();
};

TEST_F(MikpanelCutProgramTest, AnImportedCutPastesInTheEditor) {
  // A 40 x 20 frame with a diagonal, at odd places in its bytes.
  platform::MonoBitmap picture = platform::MonoBitmap::Blank(40, 20);
  for (int x = 0; x < 40; ++x) picture.Set(x, 0, true), picture.Set(x, 19, true);
  for (int y = 0; y < 20; ++y)
    picture.Set(0, y, true), picture.Set(39, y, true), picture.Set(2 * y, y, true);
  ASSERT_EQ(platform::WriteImageFile(dir_ / "frame.png", picture, platform::IfExists::Refuse), "");
  ASSERT_EQ(Run(std::string("'") + MIKPANEL + "' import frame.png PECA.CRT"), 0);

  // Past the start-up picture; DISCO, Cortes, Ler: the file from the list that opens at once,
  // and the name it fills in taken; then COLAR
  // takes the cut and fixes it at the cursor, where the editor starts: (320, 96).
  std::ofstream(dir_ / "keys.txt") << "Enter\nF5 c l Enter Enter\nEnter Enter Esc\n"
                                      // the cursor out of the way, by the step of 20 x 10
                                      "Right Right Right Right Down Down Down\n";
  ASSERT_EQ(Run(std::string("'") + MIK2D_PROGRAM +
                "' --headless --keys keys.txt --dump-screen screen.png"),
            0);
  const platform::ImageReadResult screen = platform::ReadImageFile(dir_ / "screen.png");
  ASSERT_EQ(screen.error, "");
  int ink = 0;
  // The paste and the blank around it, clear of the cursor now at (400, 126).
  for (int y = 80; y < 124; ++y) {
    for (int x = 300; x < 380; ++x) {
      const bool inside = x >= 320 && x < 360 && y >= 96 && y < 116;
      const bool expected = inside && picture.Get(x - 320, y - 96);
      ASSERT_EQ(screen.picture.Get(x, y), expected) << x << "," << y;
      ink += expected;
    }
  }
  EXPECT_GT(ink, 100);
}

}  // namespace
