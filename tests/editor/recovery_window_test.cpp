// The recovery copy of an editor in a real window (Xvfb, started and ended here): the copy is
// written while the editor waits, and a termination signal, a kill or a window lost to another
// client leaves the drawing for the next start.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/image_file.h"
#include "program_run.h"

extern char** environ;

namespace editor {
namespace {

namespace fs = std::filesystem;
using editor::testing::InkOf;
using editor::testing::RunProgram;
using editor::testing::TempDirectory;
using namespace std::chrono_literals;

// The keys xdotool types into the window: past the start-up picture, a line with the TELA line
// tool from (320, 96) to (380, 96), back to the main loop.
const std::vector<std::string> DrawingKeys = {"Return", "F2",    "l",      "Return", "Right",
                                              "Right",  "Right", "Return", "Escape", "Escape"};
constexpr std::string_view SameDrawingScript = "Enter F2 l Enter Right Right Right Enter Esc Esc\n";

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extra_env,
            const fs::path& out) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  env.insert(env.end(), extra_env.begin(), extra_env.end());
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& entry : env) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Waits up to `limit` for `pid`; its wait status, or -1 when it is still running.
int WaitFor(pid_t pid, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (std::chrono::steady_clock::now() < until) {
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(20ms);
  }
  return -1;
}

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    if (done()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return done();
}

class RecoveryWindowTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0) {
      GTEST_SKIP() << "Xvfb and xdotool are needed";
    }
    // Xvfb picks a free display and writes its number on the descriptor given.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const std::string command = "exec Xvfb -displayfd " + std::to_string(fds[1]) +
                                " -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1";
    xvfb_ = fork();
    if (xvfb_ == 0) {
      close(fds[0]);
      execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
      _exit(127);
    }
    close(fds[1]);
    char number[16] = {};
    const ssize_t got = read(fds[0], number, sizeof number - 1);
    close(fds[0]);
    ASSERT_GT(got, 0) << "Xvfb did not start";
    display_ = ":" + std::string(number, static_cast<std::size_t>(got - 1));
  }

  void TearDown() override {
    if (editor_ > 0) {
      kill(editor_, SIGKILL);
      waitpid(editor_, nullptr, 0);
    }
    if (xvfb_ > 0) {
      kill(xvfb_, SIGTERM);
      waitpid(xvfb_, nullptr, 0);
    }
  }

  int Xdotool(const std::string& arguments) {
    return system(("DISPLAY=" + display_ + " xdotool " + arguments + " >/dev/null 2>&1").c_str());
  }

  fs::path Copies() const { return dir_.root() / "state" / "mik2d"; }

  bool CopyExists() const {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(Copies(), error)) {
      if (entry.path().extension() == ".pnl") return true;
    }
    return false;
  }

  TempDirectory dir_;
  pid_t xvfb_ = -1;
  pid_t editor_ = -1;
  std::string display_;
};

TEST_P(RecoveryWindowTest, TheDrawingOutlivesTheEditor) {
  const std::string how = GetParam();
  const fs::path program = MIK2D_PROGRAM;
  editor_ = Spawn({program.string()},
                  {"DISPLAY=" + display_, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                   "XDG_STATE_HOME=" + (dir_.root() / "state").string(),
                   "PATH=" + program.parent_path().string() + ":/usr/bin:/bin"},
                  dir_.root() / "editor.log");
  ASSERT_GT(editor_, 0);
  ASSERT_EQ(Xdotool("search --sync --name MIK2D"), 0);
  for (const std::string& key : DrawingKeys) {
    ASSERT_EQ(Xdotool("search --name MIK2D key --window %1 " + key), 0);
    std::this_thread::sleep_for(30ms);
  }
  // While the editor waits, its copy is written within about a second.
  ASSERT_TRUE(WaitUntil([this] { return CopyExists(); }, 5000ms)) << "no copy while waiting";

  int status = -1;
  if (how == "SIGKILL" || how == "SIGTERM" || how == "SIGHUP") {
    const int signal_number = how == "SIGKILL" ? SIGKILL : how == "SIGTERM" ? SIGTERM : SIGHUP;
    kill(editor_, signal_number);
    status = WaitFor(editor_, 5000ms);
    ASSERT_NE(status, -1) << how << " did not end the editor";
    if (signal_number != SIGKILL) {
      ASSERT_TRUE(WIFEXITED(status)) << "the editor ends by itself, after keeping its copy";
      EXPECT_EQ(WEXITSTATUS(status), 128 + signal_number);
    }
  } else {
    // Another client destroys the window.
    ASSERT_EQ(Xdotool("search --name MIK2D windowkill %@"), 0);
    status = WaitFor(editor_, 5000ms);
    ASSERT_NE(status, -1) << "a lost window did not end the editor";
  }
  editor_ = -1;
  ASSERT_TRUE(CopyExists());

  // The next editor, headless with the same state folder, brings the drawing back.
  ASSERT_EQ(RunProgram(dir_, "Enter s F2 Esc\n", "--dump-panel recovered.png",
                       dir_.root() / "state"),
            0);
  TempDirectory reference;
  ASSERT_EQ(RunProgram(reference, std::string(SameDrawingScript) + "F2 Esc\n",
                       "--dump-panel panel.png"),
            0);
  const platform::ImageReadResult recovered =
      platform::ReadImageFile(dir_.root() / "recovered.png");
  const platform::ImageReadResult expected = platform::ReadImageFile(reference.root() / "panel.png");
  ASSERT_TRUE(recovered.error.empty() && expected.error.empty());
  EXPECT_FALSE(InkOf(expected.picture).empty());
  EXPECT_EQ(InkOf(recovered.picture), InkOf(expected.picture));
}

INSTANTIATE_TEST_SUITE_P(Endings, RecoveryWindowTest,
                         ::testing::Values("SIGTERM", "SIGHUP", "SIGKILL", "WindowLost"));

}  // namespace
}  // namespace editor
