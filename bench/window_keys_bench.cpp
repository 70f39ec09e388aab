// The editor's window as a user types into it on a display without a GPU: an X server of the
// benchmark's own (Xvfb), keys sent through XTEST as xdotool sends them, and for each key the
// time until the first damage reaches the screen and the CPU the program (all its threads) and
// the X server spent on it. xterm echoing the same keys through `cat` is the peer: an X client
// whose echo users take as instant.
//
// The wall time reported is the key-to-damage time; the counters are per key, in milliseconds.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "fixtures/x_display.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using editor::testing::BackgroundProgram;
using editor::testing::XServer;

// The CPU time a process has used, all its threads, in nanoseconds (the scheduler's own
// account, finer than the clock ticks of /proc/PID/stat).
std::uint64_t ProcessCpuNs(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  std::uint64_t total = 0;
  std::error_code error;
  for (const fs::directory_entry& task : fs::directory_iterator(tasks, error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    std::uint64_t on_cpu_ns = 0;
    if (schedstat >> on_cpu_ns) total += on_cpu_ns;
  }
  return total;
}

// A folder of the benchmark's own, removed with the object.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "window-keys-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code error;
    if (!path_.empty()) fs::remove_all(path_, error);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// A connection to the X server that watches the whole screen's damage and types keys.
class Observer {
 public:
  explicit Observer(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    int error_base = 0;
    if (!display_ || !XDamageQueryExtension(display_, &damage_event_, &error_base)) return;
    damage_ = XDamageCreate(display_, DefaultRootWindow(display_), XDamageReportNonEmpty);
    XSync(display_, False);
    ok_ = true;
  }
  ~Observer() {
    if (damage_) XDamageDestroy(display_, damage_);
    if (display_) XCloseDisplay(display_);
  }
  Observer(const Observer&) = delete;
  Observer& operator=(const Observer&) = delete;

  bool ok() const { return ok_; }

  void Focus(unsigned long window) {
    XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
    XSync(display_, False);
  }

  // Forgets the damage so far, so that the next event is the next frame's.
  void ClearDamage() {
    XDamageSubtract(display_, damage_, None, None);
    XSync(display_, False);
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
    }
  }

  void PressKey(KeySym symbol) {
    const KeyCode code = XKeysymToKeycode(display_, symbol);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XFlush(display_);
  }

  // Waits up to `limit` for damage; whether some came.
  bool WaitForDamage(std::chrono::milliseconds limit) {
    const Clock::time_point deadline = Clock::now() + limit;
    for (;;) {
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == damage_event_ + XDamageNotify) return true;
      }
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) return false;
      pollfd wait{ConnectionNumber(display_), POLLIN, 0};
      poll(&wait, 1, static_cast<int>(left.count()));
    }
  }

  // Waits until no damage has come for `quiet`: the program has finished with the key.
  void WaitUntilQuiet(std::chrono::milliseconds quiet) {
    do ClearDamage();
    while (WaitForDamage(quiet));
  }

 private:
  Display* display_;
  Damage damage_ = 0;
  int damage_event_ = 0;
  bool ok_ = false;
};

struct Subject {
  std::unique_ptr<BackgroundProgram> program;
  unsigned long window = 0;
};

constexpr std::size_t WarmUpKeys = 4;

// Types `keys` into the subject one at a time, each after the screen has been quiet, and
// reports the time to the first damage and the CPU per key.
void MeasureKeys(benchmark::State& state, const XServer& server, const Subject& subject,
                 const std::vector<KeySym>& keys) {
  Observer observer(server.display());
  if (!observer.ok()) {
    state.SkipWithError("no DAMAGE extension");
    return;
  }
  observer.Focus(subject.window);
  observer.WaitUntilQuiet(std::chrono::milliseconds(200));
  constexpr auto Quiet = std::chrono::milliseconds(30);
  // The first keys after the start are not typing's: each program's first key sets up more.
  for (std::size_t i = 0; i < WarmUpKeys; ++i) {
    observer.ClearDamage();
    observer.PressKey(keys[i % keys.size()]);
    observer.WaitForDamage(std::chrono::seconds(2));
    observer.WaitUntilQuiet(Quiet);
  }
  std::vector<double> damage_ms;
  std::uint64_t program_cpu_ns = 0;
  std::uint64_t server_cpu_ns = 0;
  std::size_t next = 0;
  for (auto _ : state) {
    observer.ClearDamage();
    const std::uint64_t program_before = ProcessCpuNs(subject.program->pid());
    const std::uint64_t server_before = ProcessCpuNs(server.pid());
    const Clock::time_point sent = Clock::now();
    observer.PressKey(keys[next++ % keys.size()]);
    if (!observer.WaitForDamage(std::chrono::seconds(2))) {
      state.SkipWithError("the key changed nothing on the screen");
      return;
    }
    const double elapsed_s = std::chrono::duration<double>(Clock::now() - sent).count();
    state.SetIterationTime(elapsed_s);
    damage_ms.push_back(elapsed_s * 1e3);

    observer.WaitUntilQuiet(Quiet);
    program_cpu_ns += ProcessCpuNs(subject.program->pid()) - program_before;
    server_cpu_ns += ProcessCpuNs(server.pid()) - server_before;
  }
  const double keys_typed = static_cast<double>(damage_ms.size());
  std::sort(damage_ms.begin(), damage_ms.end());
  state.counters["damage_median_ms"] = damage_ms[damage_ms.size() / 2];
  state.counters["damage_p90_ms"] = damage_ms[damage_ms.size() * 9 / 10];
  state.counters["damage_max_ms"] = damage_ms.back();
  state.counters["cpu_ms"] = static_cast<double>(program_cpu_ns) / 1e6 / keys_typed;
  state.counters["server_cpu_ms"] = static_cast<double>(server_cpu_ns) / 1e6 / keys_typed;
}

unsigned long WindowNamed(const XServer& server, const std::string& title) {
  const std::string id = editor::testing::FindWindow(server.display(), title);
  return id.empty() ? 0 : std::stoul(id);
}

// The editor at its main loop, past the start-up picture, on a screen of the benchmark's size.
void BM_EditorCursorKeys(benchmark::State& state) {
  if (!editor::testing::XToolsInstalled()) {
    state.SkipWithError("Xvfb, xdotool or xwd is not installed");
    return;
  }
  const XServer server(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const ScratchFolder folder;
  const fs::path program = MIK2D_PROGRAM;
  Subject editor;
  editor.program = std::make_unique<BackgroundProgram>(
      folder.path(), program,
      std::vector<std::pair<std::string, std::string>>{
          {"DISPLAY", server.display()},
          {"SDL_AUDIODRIVER", "dummy"},
          {"XDG_STATE_HOME", (folder.path() / "state").string()},
          {"PATH", program.parent_path().string() + ":/usr/bin:/bin"}});
  editor.window = WindowNamed(server, "MIK2D");
  if (editor.window == 0) {
    state.SkipWithError("the editor's window did not show");
    return;
  }
  {
    // Past the start-up picture, to the main loop.
    Observer starter(server.display());
    starter.Focus(editor.window);
    starter.WaitUntilQuiet(std::chrono::milliseconds(500));
    starter.PressKey(XK_space);
    starter.WaitUntilQuiet(std::chrono::milliseconds(500));
  }
  // The cursor cross goes right by the step and back: each key redraws it.
  MeasureKeys(state, server, editor, {XK_Right, XK_Left});
}
BENCHMARK(BM_EditorCursorKeys)
    ->ArgNames({"screen_w", "screen_h"})
    ->Args({1920, 1080})  // 1280 x 960: whole pixels across, rows of 4 and 5
    ->Args({1366, 768})   // 938 x 704: magnified and scaled down
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

// xterm echoing letters through cat: the terminal's line discipline echoes each one.
void BM_XtermEcho(benchmark::State& state) {
  if (!editor::testing::XToolsInstalled() || std::system("command -v xterm >/dev/null") != 0) {
    state.SkipWithError("Xvfb or xterm is not installed");
    return;
  }
  const XServer server(1920, 1080);
  const ScratchFolder folder;
  Subject xterm;
  xterm.program = std::make_unique<BackgroundProgram>(
      folder.path(), "xterm",
      std::vector<std::pair<std::string, std::string>>{{"DISPLAY", server.display()}},
      std::vector<std::string>{"-T", "peer", "-geometry", "80x25", "-e", "cat"});
  xterm.window = WindowNamed(server, "peer");
  if (xterm.window == 0) {
    state.SkipWithError("xterm's window did not show");
    return;
  }
  MeasureKeys(state, server, xterm, {XK_a, XK_b});
}
BENCHMARK(BM_XtermEcho)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
