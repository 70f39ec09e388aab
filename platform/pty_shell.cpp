#include "platform/pty_shell.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <span>

#include "platform/display_backend.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/memory_map.h"
#include "platform/termination_signals.h"
#include "platform/typed_text.h"
#include "platform/video_bios.h"

namespace platform {
namespace {

namespace mm = memory_map;
using Clock = std::chrono::steady_clock;

// While the shell runs, the window is looked after this often.
constexpr int PollMs = 16;
// Headless, a key of the script goes to the shell once its output has been quiet this long
// (after Enter, the longer time: the command runs, or the shell ends at "exit"), so a key the
// program after the shell should read is not typed into a shell about to end.
constexpr auto QuietAfterKey = std::chrono::milliseconds(50);
constexpr auto QuietAfterEnter = std::chrono::milliseconds(300);
// How long a shell hung up at the end of the key script has to end before it is killed.
constexpr auto HangUpGrace = std::chrono::seconds(2);
// Text screens this module shows: 80 x 25 character and attribute pairs.
constexpr std::size_t TextCellBytes = TerminalScreen::Columns * TerminalScreen::Rows * 2;
constexpr std::uint8_t TextMode = 3;
// Scan lines of the BIOS cursor; bit 5 of the start line hides it.
constexpr std::uint8_t CursorStartLine = 6;
constexpr std::uint8_t CursorEndLine = 7;
constexpr std::uint8_t CursorHidden = 0x20;

bool IsTextMode(std::uint8_t mode) { return mode == 2 || mode == 3; }

std::span<std::uint8_t> TextCells(Machine& machine) {
  return {machine.memory().Bytes() + mm::VideoMemory, TextCellBytes};
}

// The terminal is the screen while the machine is in its console state: a program started from
// the shell that sets a video mode takes the screen and the BIOS keyboard until it ends.
bool TerminalIsShown(Machine& machine) {
  return machine.InConsole() && IsTextMode(machine.video().Mode());
}

}  // namespace

// Where the window delivers what the user does while the shell runs.
class PtyShell::Keys final : public InputSink {
 public:
  Keys(Machine& machine, PtyShell& shell) : machine_(machine), shell_(shell) {}
  void KeyTyped(KeyWord key) override { shell_.Type(machine_, key); }
  bool TextTyped(std::string_view utf8) override {
    // The shell takes characters: an accented letter goes as itself, not as the editor's keys.
    if (TerminalIsShown(machine_)) return shell_.TypeCharacters(utf8);
    return InputSink::TextTyped(utf8);
  }
  void PrintScreenPressed() override { machine_.PrintScreen(); }
  void CloseRequested() override { machine_.keyboard().CloseRequested(); }
  void MouseMoved(int x, int y) override { machine_.keyboard().MouseMoved(x, y); }
  void MouseButton(int button, bool down) override {
    machine_.keyboard().MouseButton(button, down);
  }

 private:
  Machine& machine_;
  PtyShell& shell_;
};

std::unique_ptr<PtyShell> PtyShell::Open() {
  const int controller = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (controller < 0) return nullptr;
  const char* name =
      grantpt(controller) == 0 && unlockpt(controller) == 0 ? ptsname(controller) : nullptr;
  const int terminal = name != nullptr ? open(name, O_RDWR | O_NOCTTY | O_CLOEXEC) : -1;
  if (terminal < 0) {
    close(controller);
    return nullptr;
  }
  winsize size{};
  size.ws_row = TerminalScreen::Rows;
  size.ws_col = TerminalScreen::Columns;
  ioctl(controller, TIOCSWINSZ, &size);
  return std::unique_ptr<PtyShell>(new PtyShell(controller, terminal));
}

PtyShell::~PtyShell() {
  if (controller_ >= 0) close(controller_);
  if (terminal_ >= 0) close(terminal_);
}

void PtyShell::BecomeTerminalOfThisProcess() {
  setsid();
  ioctl(terminal_, TIOCSCTTY, 0);
  for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(terminal_, stream);
  // What libvterm understands.
  setenv("TERM", "xterm", 1);
}

bool PtyShell::ReadOutput() {
  bool got = false;
  std::array<char, 4096> chunk{};
  while (!output_ended_) {
    pollfd ready{controller_, POLLIN, 0};
    if (poll(&ready, 1, 0) <= 0) break;
    const ssize_t count = read(controller_, chunk.data(), chunk.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      // EIO: every process of the shell closed the terminal.
      output_ended_ = true;
      break;
    }
    got = true;
    SendToShell(screen_.Write({chunk.data(), static_cast<std::size_t>(count)}));
  }
  return got;
}

void PtyShell::WaitForOutput(int timeout_ms) {
  pollfd ready{output_ended_ ? -1 : controller_, POLLIN, 0};
  poll(&ready, 1, timeout_ms);
}

void PtyShell::SendToShell(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(controller_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void PtyShell::Type(Machine& machine, KeyWord key) {
  if (TerminalIsShown(machine)) {
    SendToShell(screen_.KeyBytes(key));
  } else {
    machine.keyboard().KeyTyped(key);
  }
}

bool PtyShell::TypeCharacters(std::string_view utf8) {
  bool typed = false;
  while (!utf8.empty()) {
    const std::optional<char32_t> character = TakeCodePoint(utf8);
    if (!character || *character < 0x20 || *character == 0x7F) continue;
    SendToShell(screen_.CharacterBytes(*character));
    typed = true;
  }
  return typed;
}

void PtyShell::Paint(Machine& machine) {
  if (!TerminalIsShown(machine)) return;
  screen_.CopyCells(TextCells(machine));
  VideoBios& video = machine.video();
  video.SetCursor(static_cast<std::uint8_t>(screen_.CursorRow()),
                  static_cast<std::uint8_t>(screen_.CursorColumn()));
  video.SetCursorShape(screen_.CursorVisible() ? CursorStartLine : CursorStartLine | CursorHidden,
                       CursorEndLine);
  for (int bells = screen_.TakeBells(); bells > 0; --bells) {
    if (DisplayBackend* display = machine.display()) display->Bell();
  }
}

std::optional<ScriptStep> PtyShell::TypeScriptStep(Machine& machine) {
  std::optional<ScriptStep> step = machine.NextScriptStep();
  if (!step) return std::nullopt;
  const bool key = step->kind == ScriptStep::Kind::Key || step->kind == ScriptStep::Kind::KeyAhead;
  // A shell has no "is a key waiting": a key typed ahead is typed in turn. What is no key for
  // the shown terminal goes to the machine as anywhere else.
  if (!key || !TerminalIsShown(machine)) {
    machine.keyboard().TypeScriptStep(*step);
  } else if (step->character != 0) {
    SendToShell(screen_.CharacterBytes(step->character));  // quoted text's letter, whole
  } else if (!step->continues_character) {
    SendToShell(screen_.KeyBytes(step->key));
  }
  return step;
}

int PtyShell::ShowUntilEnd(Machine& machine, pid_t child) {
  close(terminal_);
  terminal_ = -1;
  VideoBios& video = machine.video();
  if (!IsTextMode(video.Mode())) video.SetMode(TextMode);
  // The shell's output follows what the screen shows, as on the PC.
  screen_.Show(TextCells(machine), video.CursorRow(), video.CursorColumn());
  const bool was_in_console = machine.InConsole();
  machine.SetControlFlag(mm::FlagConsole, true);
  // The window's keys are read in batches, so keys typed right after the one that started the
  // shell may be waiting in the BIOS buffer: they were typed for the shell, as DOS hands the
  // keys typed ahead to the program it starts.
  while (const std::optional<KeyWord> key = machine.keyboard().TakeWaitingKey()) {
    Type(machine, *key);
  }

  Keys window_keys(machine, *this);
  Clock::time_point last_activity = Clock::now();
  auto quiet_needed = QuietAfterKey;
  std::optional<Clock::time_point> hung_up_at;
  int status = 0;
  for (;;) {
    if (ReadOutput()) last_activity = Clock::now();
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child || (done < 0 && errno != EINTR)) break;
    Paint(machine);
    machine.RunPendingSignals();
    DisplayBackend* display = machine.display();
    if (display != nullptr) display->Present(machine.CurrentScreen());
    // A termination signal is answered at the program's next key wait; the shell, which would
    // hold it here for as long as its work lasts, is hung up as a closed terminal hangs up.
    if (TerminationRequested() && !hung_up_at) {
      kill(-child, SIGHUP);
      hung_up_at = Clock::now();
    }
    // A key script types into the shell, as it types into the programs; a window without one.
    if (machine.HasKeyScript() && !hung_up_at && Clock::now() - last_activity >= quiet_needed) {
      const std::optional<ScriptStep> typed = TypeScriptStep(machine);
      if (!typed) {
        // The script is over: nobody is left to type into the shell.
        kill(-child, SIGHUP);
        hung_up_at = Clock::now();
        continue;
      }
      last_activity = Clock::now();
      const bool enter = typed->kind == ScriptStep::Kind::Key && typed->key == keys::Enter;
      quiet_needed = enter ? QuietAfterEnter : QuietAfterKey;
      continue;
    }
    if (hung_up_at && Clock::now() - *hung_up_at > HangUpGrace) kill(-child, SIGKILL);
    if (display != nullptr && !machine.HasKeyScript()) {
      display->WaitForInput(window_keys, PollMs);
    } else {
      WaitForOutput(PollMs);
    }
  }
  ReadOutput();
  Paint(machine);
  machine.SetControlFlag(mm::FlagConsole, was_in_console);
  return status;
}

}  // namespace platform
