// The editor in a real window, as a person sees it: mik2d under an X server of the test's own,
// keys typed into its window, its pixels read back.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "platform/image_file.h"
#include "platform/presenter_geometry.h"
#include "fixtures/program_run.h"
#include "fixtures/x_display.h"

namespace editor {
namespace {

using testing::BackgroundProgram;
using testing::TempDirectory;
using testing::WindowPicture;

// The colours the window shows: the ink of mode 6, the grey of text mode's characters, the
// bars around the picture.
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t TextGrey = 0xAAAAAA;

int CountOf(const WindowPicture& picture, std::uint32_t colour, int first_row, int end_row) {
  int count = 0;
  for (int y = first_row; y < end_row; ++y) {
    for (int x = 0; x < picture.width; ++x) count += picture.At(x, y) == colour;
  }
  return count;
}

// Whether every window pixel of `place` shows the screen pixel the geometry puts there: x by
// whole numbers, y through the rows of two heights.
bool ShowsTheScreen(const WindowPicture& picture, const platform::PresenterRect& place,
                    const platform::MonoBitmap& screen) {
  for (int y = place.y; y < place.y + place.height; ++y) {
    const int row = platform::ScreenRowAt(place, y);
    for (int x = place.x; x < place.x + place.width; ++x) {
      const bool lit = screen.Get((x - place.x) * 640 / place.width, row);
      if ((picture.At(x, y) == White) != lit) return false;
    }
  }
  return true;
}

// Whether the window's pixels of `place` show the screen magnified and scaled down linearly:
// the middle of every screen pixel nearer its colour than the other, and the pixel edges, but
// only they, blended (the start-up screen's edges take about 6 % of the picture at 938 x 704;
// a picture blurred all over would have few pixels of pure black or white).
bool ShowsTheScreenSharpScaled(const WindowPicture& picture, const platform::PresenterRect& place,
                               const platform::MonoBitmap& screen) {
  for (int row = 0; row < 200; ++row) {
    for (int column = 0; column < 640; ++column) {
      const platform::WindowPoint centre = platform::ScreenPixelCentre(place, column, row);
      const bool bright = (picture.At(centre.x, centre.y) & 0xFF) >= 0x80;
      if (bright != screen.Get(column, row)) return false;
    }
  }
  long blended = 0;
  for (int y = place.y; y < place.y + place.height; ++y) {
    for (int x = place.x; x < place.x + place.width; ++x) {
      blended += picture.At(x, y) != White && picture.At(x, y) != 0;
    }
  }
  return blended > 0 && blended * 10 < static_cast<long>(place.width) * place.height;
}

// Whether every window pixel outside `place` is the bars' grey.
bool BarsAreGrey(const WindowPicture& picture, const platform::PresenterRect& place) {
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const bool inside =
          x >= place.x && x < place.x + place.width && y >= place.y && y < place.y + place.height;
      if (!inside && picture.At(x, y) != platform::LetterboxColour) return false;
    }
  }
  return true;
}

class WindowProgramTest : public ::testing::Test {
 protected:
  // On a full-HD screen unless told.
  explicit WindowProgramTest(int screen_width_px = 1920, int screen_height_px = 1080)
      : screen_width_px_(screen_width_px), screen_height_px_(screen_height_px) {}

  void SetUp() override {
    if (!testing::XToolsInstalled()) GTEST_SKIP() << "Xvfb, xdotool or xwd is not installed";
    server_ = std::make_unique<testing::XServer>(screen_width_px_, screen_height_px_);
    ASSERT_FALSE(server_->display().empty()) << "Xvfb did not start";
  }

  // Starts the editor in a window; the id of its window.
  std::string StartEditor(std::string scale = "") {
    const std::filesystem::path program = MIK2D_PROGRAM;
    editor_ = std::make_unique<BackgroundProgram>(
        dir_.root(), program,
        std::vector<std::pair<std::string, std::string>>{
            {"DISPLAY", server_->display()},
            {"SDL_VIDEODRIVER", "x11"},
            {"SDL_AUDIODRIVER", "alsa"},  // the sound card this machine may lack
            {"MIK_SCALE", scale},
            {"MIK_BUSY_WAIT_NS", "0"},
            {"COMSPEC", "/bin/sh"},
            {"XDG_STATE_HOME", (dir_.root() / "state").string()},
            {"PATH", program.parent_path().string() + ":/usr/bin:/bin"}});
    return testing::FindWindow(display(), "MIK2D");
  }

  // The start-up screen as a headless run shows it.
  platform::MonoBitmap StartUpScreen() { return ScreenAfter(""); }

  // The screen a headless run shows once it has typed `script`.
  platform::MonoBitmap ScreenAfter(std::string_view script) {
    TempDirectory reference;
    EXPECT_EQ(testing::RunProgram(reference, script, "--dump-screen screen.pbm"), 0);
    return platform::ReadImageFile(reference.root() / "screen.pbm").picture;
  }

  std::string Output() {
    const std::vector<std::uint8_t> bytes = testing::FileBytes(dir_.root() / "output.txt");
    return {bytes.begin(), bytes.end()};
  }

  const std::string& display() const { return server_->display(); }

  int screen_width_px_;
  int screen_height_px_;
  TempDirectory dir_;
  std::unique_ptr<testing::XServer> server_;
  std::unique_ptr<BackgroundProgram> editor_;
};

TEST_F(WindowProgramTest, TheScreenShowsFourByThreeWithSharpRowsAndGreyBars) {
  const platform::MonoBitmap start_up = StartUpScreen();
  const std::string window = StartEditor();
  ASSERT_FALSE(window.empty());
  WindowPicture picture;
  ASSERT_TRUE(testing::WindowComesToShow(
      display(), window, [](const WindowPicture& p) { return p.width > 0; }, &picture));
  EXPECT_EQ(picture.width, 1280) << "the largest 4:3 picture a 1920 x 1080 screen holds";
  EXPECT_EQ(picture.height, 960);
  EXPECT_TRUE(testing::WindowComesToShow(
      display(), window,
      [&](const WindowPicture& p) {
        return ShowsTheScreen(p, {0, 0, 1280, 960}, start_up);
      },
      &picture))
      << "2 window pixels across and 4 or 5 down for every screen pixel";

  testing::CommandOutput(display(), "xdotool windowsize --sync " + window + " 1280 1000");
  const platform::PresenterRect place{0, 20, 1280, 960};
  EXPECT_TRUE(testing::WindowComesToShow(
      display(), window,
      [&](const WindowPicture& p) {
        return p.height == 1000 && ShowsTheScreen(p, place, start_up) &&
               CountOf(p, platform::LetterboxColour, 0, 20) == 1280 * 20 &&
               CountOf(p, platform::LetterboxColour, 980, 1000) == 1280 * 20;
      },
      &picture))
      << "grey bars above and below the picture";

  // Esc asks the exit question with a bell: whether or not the machine has a sound card,
  // nothing reaches the terminal.
  // Only the rows that change are drawn again: the picture is still the screen's, pixel for pixel.
  const platform::MonoBitmap question = ScreenAfter("Space Esc");
  ASSERT_EQ(testing::PressKeysInTurn(display(), window, "space Escape"), "");
  EXPECT_TRUE(testing::WindowComesToShow(
      display(), window,
      [&](const WindowPicture& p) {
        return CountOf(p, White, platform::ScreenRowTop(place, 192), place.y + place.height) > 0 &&
               ShowsTheScreen(p, place, question) && BarsAreGrey(p, place);
      },
      &picture))
      << "the exit question";
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(Output().find("ALSA"), std::string::npos) << Output();
}

TEST_F(WindowProgramTest, IntegerScalingGivesEveryScreenPixelTheSameSize) {
  const platform::MonoBitmap start_up = StartUpScreen();
  const std::string window = StartEditor("integer");
  ASSERT_FALSE(window.empty());
  WindowPicture picture;
  EXPECT_TRUE(testing::WindowComesToShow(
      display(), window,
      [&](const WindowPicture& p) {
        return p.width == 1280 && p.height == 1000 &&
               ShowsTheScreen(p, {0, 0, 1280, 1000}, start_up);
      },
      &picture))
      << "2 x 5 window pixels for every screen pixel";
}

// A laptop's screen, where whole window pixels across would give only 640 x 480.
class SmallScreenWindowTest : public WindowProgramTest {
 protected:
  SmallScreenWindowTest() : WindowProgramTest(1366, 768) {}
};

TEST_F(SmallScreenWindowTest, TheLargestFourByThreePictureIsScaledSharp) {
  const platform::MonoBitmap start_up = StartUpScreen();
  const std::string window = StartEditor();
  ASSERT_FALSE(window.empty());
  WindowPicture picture;
  ASSERT_TRUE(testing::WindowComesToShow(
      display(), window, [](const WindowPicture& p) { return p.width > 0; }, &picture));
  EXPECT_EQ(picture.width, 938) << "the 4:3 picture 768 rows less the title bar's room hold";
  EXPECT_EQ(picture.height, 704);
  EXPECT_TRUE(testing::WindowComesToShow(
      display(), window,
      [&](const WindowPicture& p) {
        return p.width == 938 && ShowsTheScreenSharpScaled(p, {0, 0, 938, 704}, start_up);
      },
      &picture))
      << "not 640 x 480 in the middle: the whole window, only the pixel edges blended";

  // Moved to the corner first: resized where it stands, the window is kept within the screen.
  testing::CommandOutput(display(), "xdotool windowmove --sync " + window + " 0 0");
  testing::CommandOutput(display(), "xdotool windowsize --sync " + window + " 1366 768");
  const platform::PresenterRect place{171, 0, 1024, 768};
  EXPECT_TRUE(testing::WindowComesToShow(
      display(), window,
      [&](const WindowPicture& p) {
        return p.width == 1366 && p.height == 768 && BarsAreGrey(p, place) &&
               ShowsTheScreenSharpScaled(p, place, start_up);
      },
      &picture))
      << "the whole height, grey bars left and right";

  const platform::MonoBitmap moved = ScreenAfter("Space Right Right Down");
  ASSERT_EQ(testing::PressKeysInTurn(display(), window, "space Right Right Down"), "");
  EXPECT_TRUE(testing::WindowComesToShow(
      display(), window,
      [&](const WindowPicture& p) {
        return BarsAreGrey(p, place) && ShowsTheScreenSharpScaled(p, place, moved);
      },
      &picture))
      << "the cursor moved: the rows it left and the rows it reached drawn again";
}

// Under a window manager, as on a desktop: what full screen and the window's smallest size need.
class ManagedWindowTest : public WindowProgramTest {
 protected:
  void SetUp() override {
    WindowProgramTest::SetUp();
    if (IsSkipped()) return;
    if (!testing::WindowManagerInstalled()) GTEST_SKIP() << "openbox is not installed";
    window_manager_ = std::make_unique<testing::WindowManager>(display(), dir_.root() / "wm");
  }

  std::unique_ptr<testing::WindowManager> window_manager_;
};

TEST_F(ManagedWindowTest, AltEnterAndF11SwitchFullScreenAndTheWindowKeepsItsSmallestSize) {
  const platform::MonoBitmap start_up = StartUpScreen();
  const std::string window = StartEditor();
  ASSERT_FALSE(window.empty());
  WindowPicture picture;
  const auto shows_at = [&](int width, int height) {
    return [&, width, height](const WindowPicture& p) {
      const platform::PresenterRect place =
          platform::PictureRect(width, height, platform::ScaleMode::Aspect);
      return p.width == width && p.height == height && ShowsTheScreen(p, place, start_up) &&
             BarsAreGrey(p, place);
    };
  };
  ASSERT_TRUE(testing::WindowComesToShow(display(), window, shows_at(1280, 960), &picture));

  // The start-up picture stays: neither key reaches the editor (Enter would leave it).
  testing::PressKeys(display(), window, "F11");
  EXPECT_TRUE(testing::WindowComesToShow(display(), window, shows_at(1920, 1080), &picture))
      << "full screen: " << picture.width << " x " << picture.height;
  testing::PressKeys(display(), window, "alt+Return");
  EXPECT_TRUE(testing::WindowComesToShow(display(), window, shows_at(1280, 960), &picture))
      << "the window again: " << picture.width << " x " << picture.height;
  testing::PressKeys(display(), window, "alt+Return");
  EXPECT_TRUE(testing::WindowComesToShow(display(), window, shows_at(1920, 1080), &picture))
      << "Alt+Enter goes full screen too";
  testing::PressKeys(display(), window, "F11");
  EXPECT_TRUE(testing::WindowComesToShow(display(), window, shows_at(1280, 960), &picture));

  testing::CommandOutput(display(), "xdotool windowsize --sync " + window + " 300 200");
  EXPECT_TRUE(testing::WindowComesToShow(display(), window, shows_at(640, 480), &picture))
      << "no smaller than 640 x 480: " << picture.width << " x " << picture.height;
}

TEST_F(WindowProgramTest, TheDosShellRunsInTheWindowInTextModeAndExitComesBack) {
  const std::string window = StartEditor();
  ASSERT_FALSE(window.empty());
  ASSERT_EQ(testing::PressKeysInTurn(display(), window, "space F7"), "");
  testing::PressKeys(display(), window, "d");
  WindowPicture picture;
  // The message on the first text row, in the grey of text mode.
  ASSERT_TRUE(testing::WindowComesToShow(
      display(), window, [](const WindowPicture& p) { return CountOf(p, TextGrey, 0, 38) > 0; },
      &picture))
      << "the shell's text screen";

  // An accented letter reaches the shell as itself, not as the editor's accent keys. xdotool
  // types a letter the keyboard map lacks on a key it maps for the moment: slowly, so that the
  // window reads each key before the map changes again.
  testing::CommandOutput(display(),
                         "xdotool windowfocus --sync " + window + " type --delay 150 'echo ação'");
  testing::TypeText(display(), window, " >SAIDA.TXT");
  testing::PressKeys(display(), window, "Return");
  const auto deadline = std::chrono::steady_clock::now() + testing::Patience;
  while (testing::FileBytes(dir_.root() / "SAIDA.TXT").empty() &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  const std::vector<std::uint8_t> saved = testing::FileBytes(dir_.root() / "SAIDA.TXT");
  EXPECT_EQ(std::string(saved.begin(), saved.end()), "ação\n") << "keys typed in the window";

  testing::TypeText(display(), window, "exit");
  testing::PressKeys(display(), window, "Return");
  EXPECT_TRUE(testing::WindowComesToShow(
      display(), window,
      [](const WindowPicture& p) {
        return CountOf(p, TextGrey, 0, p.height) == 0 && CountOf(p, White, 920, 960) > 0;
      },
      &picture))
      << "the graphics screen with the main status text";
}

TEST(NoDisplayTest, WithoutADisplayTheEditorSaysSoAndEndsWithStatusOne) {
  TempDirectory dir;
  const std::filesystem::path program = MIK2D_PROGRAM;
  // A display no server answers: a number far above those the tests' own servers take, since
  // one that has just ended may be taken again at once by another test's server.
  const std::string gone_display = ":4093";
  struct Case {
    std::string environment;
    std::string says;
  };
  const Case cases[] = {
      {"-u DISPLAY", "DISPLAY"},
      {"DISPLAY='" + gone_display + "'", "janela"},
  };
  for (const Case& c : cases) {
    // A timeout guards against the editor waiting for ever for keys nobody can type.
    const std::string command = "cd '" + dir.root().string() +
                                "' && env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + c.environment +
                                " " + testing::OwnStateHome(dir) + "PATH='" +
                                program.parent_path().string() + ":/usr/bin:/bin' timeout " +
                                std::to_string(testing::Patience.count()) + " '" +
                                program.string() + "' >output.txt 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << c.environment << " (124: it hung)";
    const std::vector<std::uint8_t> bytes = testing::FileBytes(dir.root() / "output.txt");
    const std::string output(bytes.begin(), bytes.end());
    EXPECT_NE(output.find(c.says), std::string::npos) << output;
    EXPECT_NE(output.find("--headless"), std::string::npos) << output;
  }
}

}  // namespace
}  // namespace editor
