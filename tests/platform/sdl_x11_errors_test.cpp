// The window's process and X errors, under an X server of the test's own: the BadWindow of an
// event sent to a window already destroyed passes (SDL's wake at the key that ends the program
// can meet it), every other error still ends the program as SDL's handler has it end.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "fixtures/x_display.h"
#include "platform/display_backend.h"
#include "platform/sdl/sdl_display.h"
#include "tests/fixtures/temp_folder.h"

// Last: Xlib's macros (None, Bool) would rename what the headers above declare.
#include <X11/Xlib.h>

namespace platform::sdl {
namespace {

// In a child process with the window open on `display_name`, over a connection of its own: a
// window made and destroyed, then `request` about it. The child's wait status once the server
// has answered (0 when nothing ended it sooner); what it wrote to stderr goes to `messages`.
int StatusAfterRequestAboutAGoneWindow(const std::string& display_name,
                                       void (*request)(Display*, Window),
                                       const std::filesystem::path& messages) {
  const pid_t child = fork();
  if (child == 0) {
    if (std::freopen(messages.c_str(), "w", stderr) == nullptr) _exit(4);
    std::unique_ptr<DisplayBackend> window = CreateSdlDisplay("TESTE", ScaleMode::Aspect);
    if (window == nullptr) _exit(3);
    Display* display = XOpenDisplay(display_name.c_str());
    if (display == nullptr) _exit(2);
    const Window gone =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(display, gone);
    request(display, gone);
    XSync(display, False);  // the server's error, if any, is handled here
    _exit(0);
  }
  int status = -1;
  waitpid(child, &status, 0);
  return status;
}

void SendEvent(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.format = 32;
  XSendEvent(display, window, False, NoEventMask, &event);
}

void MapWindow(Display* display, Window window) { XMapWindow(display, window); }

std::string TextOf(const std::filesystem::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SdlX11ErrorsTest, AnEventToAGoneWindowPassesAndOtherErrorsStillEndTheProgram) {
  if (!editor::testing::XToolsInstalled()) GTEST_SKIP() << "Xvfb is needed";
  const test_fixtures::TempFolder dir("mik_x11");
  editor::testing::XServer server(640, 480);
  ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
  setenv("DISPLAY", server.display().c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);

  const int passed =
      StatusAfterRequestAboutAGoneWindow(server.display(), SendEvent, dir.root() / "event.txt");
  EXPECT_TRUE(WIFEXITED(passed) && WEXITSTATUS(passed) == 0)
      << "an event to a window that is gone: " << passed << " " << TextOf(dir.root() / "event.txt");

  const int ended =
      StatusAfterRequestAboutAGoneWindow(server.display(), MapWindow, dir.root() / "map.txt");
  EXPECT_TRUE(WIFEXITED(ended) && WEXITSTATUS(ended) == 1) << "any other error ends the program";
  EXPECT_NE(TextOf(dir.root() / "map.txt").find("BadWindow"), std::string::npos);
}

}  // namespace
}  // namespace platform::sdl
