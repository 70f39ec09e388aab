#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// A real window for whole-program tests: an X server of the test's own (Xvfb), the program
// started in it, keys typed with xdotool and the window's pixels read back with xwd.
namespace editor::testing {

// What a command prints on its standard output, run with DISPLAY set to `display`.
inline std::string CommandOutput(const std::string& display, const std::string& command) {
  const std::string line = "DISPLAY='" + display + "' " + command + " 2>/dev/null";
  std::FILE* pipe = popen(line.c_str(), "r");
  if (pipe == nullptr) return {};
  std::string output;
  char chunk[65536];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;)
    output.append(chunk, got);
  pclose(pipe);
  return output;
}

// Whether the tools the window tests need are installed.
inline bool XToolsInstalled() {
  return std::system(
             "command -v Xvfb >/dev/null && command -v xdotool >/dev/null && "
             "command -v xwd >/dev/null") == 0;
}

// Xvfb on a display number nobody uses, for the life of the object.
class XServer {
 public:
  XServer(int width_px, int height_px) {
    int ready[2];
    if (pipe(ready) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      const std::string fd = std::to_string(ready[1]);
      const std::string screen = std::to_string(width_px) + "x" + std::to_string(height_px) + "x24";
      std::freopen("/dev/null", "w", stderr);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
             "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    // Xvfb writes the display number it took once it accepts clients.
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    char c = 0;
    while (poll(&wait, 1, 10000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~XServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // ":N"; empty when the server did not start.
  const std::string& display() const { return display_; }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// A program running in the background with `arguments`, killed with the object. Its output goes
// to output.txt in `dir`, where it runs.
class BackgroundProgram {
 public:
  BackgroundProgram(const std::filesystem::path& dir, const std::filesystem::path& program,
                    std::vector<std::pair<std::string, std::string>> environment,
                    std::vector<std::string> arguments = {}) {
    pid_ = fork();
    if (pid_ != 0) return;
    if (chdir(dir.c_str()) != 0) _exit(127);
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    std::freopen("output.txt", "w", stdout);
    dup2(fileno(stdout), STDERR_FILENO);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execvp(program.c_str(), argv.data());
    _exit(127);
  }
  ~BackgroundProgram() {
    if (ended_) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  BackgroundProgram(const BackgroundProgram&) = delete;
  BackgroundProgram& operator=(const BackgroundProgram&) = delete;

  void Signal(int signal_number) const { kill(pid_, signal_number); }
  pid_t pid() const { return pid_; }
  // The program's wait status once it ends within `limit`; nullopt while it still runs.
  std::optional<int> WaitForEnd(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    do {
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_ = true;
        return status;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
  }

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
};

// Whether openbox, the window manager of the tests that need one, is installed.
inline bool WindowManagerInstalled() { return std::system("command -v openbox >/dev/null") == 0; }

// A window manager on `display` for the life of the object (what full screen and the smallest
// window size need), its files and messages in `dir`.
class WindowManager {
 public:
  WindowManager(const std::string& display, const std::filesystem::path& dir)
      : program_(Prepared(dir), "openbox",
                 {{"DISPLAY", display},
                  {"HOME", dir.string()},
                  {"XDG_CONFIG_HOME", dir.string()},
                  {"XDG_CACHE_HOME", dir.string()},
                  {"XDG_DATA_HOME", dir.string()}}) {
    // Ready once it names itself on the root window.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (CommandOutput(display, "xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") ==
               std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }

 private:
  static const std::filesystem::path& Prepared(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    return dir;
  }
  BackgroundProgram program_;
};

// A window's pixels as 0xRRGGBB, read from an X window dump (xwd's format: a big-endian header
// of 25 words, the window name, the colour map, then the pixels in rows).
struct WindowPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

inline std::optional<WindowPicture> ParseWindowDump(const std::string& dump) {
  constexpr std::size_t HeaderWords = 25;
  if (dump.size() < HeaderWords * 4) return std::nullopt;
  auto word = [&](std::size_t index) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      value = value << 8 | static_cast<std::uint8_t>(dump[index * 4 + i]);
    }
    return value;
  };
  const std::uint32_t header_bytes = word(0), width = word(4), height = word(5);
  const bool most_significant_first = word(7) == 1;
  const std::uint32_t bits_per_pixel = word(11), bytes_per_line = word(12), colours = word(19);
  const std::size_t start = header_bytes + colours * 12u;
  if (bits_per_pixel != 32 || dump.size() < start + std::size_t{bytes_per_line} * height) {
    return std::nullopt;
  }
  WindowPicture picture{static_cast<int>(width), static_cast<int>(height), {}};
  picture.pixels.reserve(std::size_t{width} * height);
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::size_t at = start + std::size_t{y} * bytes_per_line + std::size_t{x} * 4;
      std::uint32_t value = 0;
      for (std::size_t i = 0; i < 4; ++i) {
        const auto byte =
            static_cast<std::uint8_t>(dump[at + (most_significant_first ? i : 3 - i)]);
        value = value << 8 | byte;
      }
      picture.pixels.push_back(value & 0xFFFFFF);
    }
  }
  return picture;
}

// The window titled `title` on `display`, once it shows; empty when none does within 10 s.
inline std::string FindWindow(const std::string& display, const std::string& title) {
  std::string id =
      CommandOutput(display, "timeout 10 xdotool search --sync --name '" + title + "'");
  return id.substr(0, id.find('\n'));
}

inline std::optional<WindowPicture> DumpWindow(const std::string& display, const std::string& id) {
  return ParseWindowDump(CommandOutput(display, "xwd -silent -id " + id));
}

// Types xdotool key names ("F7", "d", "Return") into the window.
inline void PressKeys(const std::string& display, const std::string& id, const std::string& keys) {
  CommandOutput(display, "xdotool windowfocus --sync " + id + " key --delay 40 " + keys);
}

// Types text into the window, character by character.
inline void TypeText(const std::string& display, const std::string& id, const std::string& text) {
  CommandOutput(display, "xdotool windowfocus --sync " + id + " type --delay 20 '" + text + "'");
}

// Whether `holds` becomes true of the window's picture within `seconds`; the last picture read
// is left in `last`.
inline bool WindowComesToShow(const std::string& display, const std::string& id,
                              const std::function<bool(const WindowPicture&)>& holds,
                              WindowPicture* last, int seconds = 10) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (std::optional<WindowPicture> picture = DumpWindow(display, id)) {
      *last = std::move(*picture);
      if (holds(*last)) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

}  // namespace editor::testing
