#include "platform/program_start.h"

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/display_backend.h"
#include "platform/dos_files.h"
#include "platform/dos_names.h"
#include "platform/host_paths.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/print_screen_signal.h"
#include "platform/program_segment.h"
#include "platform/pty_shell.h"
#include "platform/shell_exit.h"
#include "platform/termination_signals.h"

extern char** environ;

namespace platform {
namespace {

// While a child runs, the window is looked after this often.
constexpr int ChildPollMs = 16;

bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

bool EndsWithProgramExtension(std::string_view name) {
  if (name.size() < 4) return false;
  std::string ending(name.substr(name.size() - 4));
  for (char& c : ending) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ending == ".EXE" || ending == ".COM";
}

// The host path of a program named by its host path, its file name found without regard to
// case ("/opt/mik/MIK21.OVL" finds /opt/mik/mik21.ovl).
std::optional<std::string> HostProgramPath(std::string_view host_name) {
  const std::size_t slash = host_name.rfind('/');
  const std::string folder(slash == 0 ? "/" : host_name.substr(0, slash));
  int error = 0;
  std::optional<std::vector<std::string>> entries = ListHostDirectory(folder, error);
  if (!entries) return std::nullopt;
  std::optional<std::string> entry = PickEntry(*entries, host_name.substr(slash + 1));
  if (!entry) return std::nullopt;
  return (folder == "/" ? folder : folder + "/") + *entry;
}

// A program named as DOS names it, or by its host path ("/bin/bash", the shell a setting
// names; tests): starting a program writes no file, so its name need not stay on a drive.
std::optional<std::string> ProgramPath(DosFiles& files, std::string_view name) {
  return name.starts_with('/') ? HostProgramPath(name) : files.HostPath(name);
}

std::optional<std::string> FindHostProgram(DosFiles& files, std::string_view dos_name) {
  if (auto path = ProgramPath(files, dos_name); path && IsExecutableFile(*path)) return path;
  if (EndsWithProgramExtension(dos_name)) {
    if (auto path = ProgramPath(files, dos_name.substr(0, dos_name.size() - 4));
        path && IsExecutableFile(*path)) {
      return path;
    }
  }
  return std::nullopt;
}

std::vector<std::string> TailWords(std::span<const std::uint8_t> tail) {
  std::vector<std::string> words;
  if (tail.empty()) return words;
  std::size_t length = std::min<std::size_t>(tail[0], tail.size() - 1);
  std::string word;
  for (std::size_t i = 1; i <= length; ++i) {
    char c = static_cast<char>(tail[i]);
    if (c == '\r' || c == '\n') break;
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

[[noreturn]] void RunChild(Machine& machine, const std::string& path,
                           const std::vector<std::string>& words, std::uint16_t psp_segment,
                           PtyShell* terminal, const ShellExitCommand* shell_exit) {
  if (terminal != nullptr) terminal->BecomeTerminalOfThisProcess();
  if (shell_exit != nullptr) shell_exit->SetUpEnvironment();
  // The PSP is this process's from now on: the started program recognises it by this mark.
  machine.memory().Write32(psp_segment * 16u + psp::HostProcess,
                           static_cast<std::uint32_t>(getpid()));
  setenv("MIK_MACHINE_FD", std::to_string(machine.memory().Descriptor()).c_str(), 1);
  setenv("MIK_PSP", std::to_string(psp_segment).c_str(), 1);
  setenv("MIK_PSP_PROGRAM", path.c_str(), 1);
  // The started program sees the same drives, host folders given letters of their own included.
  const DriveMap& drives = machine.files().Drives();
  for (std::size_t drive = 0; drive < drives.roots.size(); ++drive) {
    const std::string name = std::string("MIK_DRIVE_") + static_cast<char>('A' + drive);
    if (!drives.roots[drive].empty()) setenv(name.c_str(), drives.roots[drive].c_str(), 1);
  }
  if (machine.options().headless) setenv("MIK_HEADLESS", "1", 1);
  if (!machine.options().keys_path.empty())
    setenv("MIK_KEYS", machine.options().keys_path.c_str(), 1);
  signal(SIGUSR1, SIG_DFL);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  execv(path.c_str(), argv.data());
  _exit(127);
}

// How long a child asked to end with the parent's termination signal has before it is killed.
constexpr auto ChildEndGrace = std::chrono::seconds(5);

// Sleeps until the child ends (its pidfd turns readable), a Print Screen request comes or a
// termination signal arrives. The request's pipe is polled with the child, so a request that
// came after the last look at it ends the sleep at once. Without a pidfd (an old kernel) the
// sleep is bounded instead, and so it is while a child is given its time to end.
void SleepUntilChildEndsOrRequest(int child_end, bool ending) {
  const int termination = TerminationRequested() ? -1 : TerminationDescriptor();
  pollfd watched[3] = {{child_end, POLLIN, 0},
                       {PrintScreenSignalDescriptor(), POLLIN, 0},
                       {termination, POLLIN, 0}};
  poll(watched, 3, child_end >= 0 && !ending ? -1 : ChildPollMs);
}

// A termination signal while a child runs (the curve generator, the batch lister) goes on to
// the child, which gets ChildEndGrace to end before it is killed; the caller then answers it.
class ChildEnding {
 public:
  explicit ChildEnding(pid_t child) : child_(child) {}
  bool Started() const { return started_; }
  void Step() {
    if (!TerminationRequested()) return;
    const auto now = std::chrono::steady_clock::now();
    if (!started_) {
      started_ = true;
      deadline_ = now + ChildEndGrace;
      kill(child_, TerminationSignal());
    } else if (now >= deadline_ && !killed_) {
      killed_ = true;
      kill(child_, SIGKILL);
    }
  }

 private:
  pid_t child_;
  bool started_ = false;
  bool killed_ = false;
  std::chrono::steady_clock::time_point deadline_{};
};

// Waits for the child to end, running the Print Screen requests of other programs of the
// machine as they come and, when this program shows the window, keeping it alive. A
// termination signal ends the child and then this program, as its handler says.
int WaitForChild(Machine& machine, pid_t child) {
  const int child_end = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
  ChildEnding ending(child);
  int status = 0;
  while (true) {
    pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) break;
    if (done < 0 && errno != EINTR) break;
    ending.Step();
    machine.RunPendingSignals();
    DisplayBackend* display = machine.InConsole() ? nullptr : machine.display();
    if (display != nullptr) {
      // The child draws into the same video memory and reads the keys this window takes.
      machine.PresentScreen();
      display->WaitForInput(machine.keyboard(), ChildPollMs);
    } else {
      SleepUntilChildEndsOrRequest(child_end, ending.Started());
    }
  }
  if (child_end >= 0) close(child_end);
  machine.keyboard().AnswerTermination();
  return status;
}

}  // namespace

ExecResult LoadAndExecute(Machine& machine, std::string_view dos_program_name,
                          std::span<const std::uint8_t> command_tail, ProgramKind kind) {
  std::optional<std::string> path = FindHostProgram(machine.files(), dos_program_name);
  if (!path) return {DosError::FileNotFound, 0};

  std::vector<std::string> host_environment;
  for (char** entry = environ; *entry != nullptr; ++entry) host_environment.emplace_back(*entry);
  DosFiles& files = machine.files();
  std::vector<std::uint8_t> environment = psp::BuildEnvironment(
      host_environment, std::string(dos_program_name),
      [&files](const std::string& folder) {
        return files.DosFolderName(folder, FolderKind::Programs);
      });
  psp::ProgramMemory program = psp::CreateProgram(machine.memory(), machine.arena(),
                                                  machine.psp_segment(), environment, command_tail);
  if (program.error != DosError::None) return {program.error, 0};

  machine.FlushPrinter();
  std::fflush(nullptr);
  bool was_in_console = machine.InConsole();
  // Without a terminal the shell would run in the one the program was started from, where
  // nobody may be looking (a program started from a desktop has none).
  std::unique_ptr<PtyShell> terminal =
      kind == ProgramKind::Shell && !was_in_console ? PtyShell::Open() : nullptr;
  std::unique_ptr<ShellExitCommand> shell_exit =
      kind == ProgramKind::Shell ? std::make_unique<ShellExitCommand>() : nullptr;
  pid_t child = fork();
  if (child < 0) {
    machine.arena().FreeAllOwnedBy(program.psp_segment);
    return {DosError::InsufficientMemory, 0};
  }
  if (child == 0) {
    RunChild(machine, *path, TailWords(command_tail), program.psp_segment, terminal.get(),
             shell_exit.get());
  }

  const int status =
      terminal ? terminal->ShowUntilEnd(machine, child) : WaitForChild(machine, child);
  // DOS frees a program's memory when it ends.
  machine.arena().FreeAllOwnedBy(program.psp_segment);
  machine.ProgramEnded(was_in_console);
  machine.PresentScreen();
  if (WIFEXITED(status)) {
    if (WEXITSTATUS(status) == 127) return {DosError::BadFormat, 0};
    return {DosError::None, static_cast<std::uint8_t>(WEXITSTATUS(status))};
  }
  return {DosError::None, 0xFF};
}

}  // namespace platform
