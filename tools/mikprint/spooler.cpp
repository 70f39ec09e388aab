/*
 * Hands a document to lp through a pipe: start the child with the read end as its input, write
 * everything, close the write end so that lp sees the end of its input, then collect its exit
 * status. The parent drops its own read end right after the start, since a write fails on a broken
 * pipe only once no reader is left.
 */
#include "tools/mikprint/spooler.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

extern char** environ;

namespace tools::mikprint {

std::string SendToSpooler(std::span<const std::uint8_t> document, const std::string& queue) {
  int pipe_ends[2];
  // Close-on-exec keeps the child from inheriting the write end, which would leave lp waiting for
  // an end of input that never comes. The copy made on standard input does not carry the flag.
  if (::pipe2(pipe_ends, O_CLOEXEC) != 0) return std::string("no pipe: ") + std::strerror(errno);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[0], STDIN_FILENO);

  // The queue goes to lp as one argument, never through a shell.
  std::vector<std::string> words = {"lp", "-s"};
  if (!queue.empty()) {
    words.push_back("-d");
    words.push_back(queue);
  }
  std::vector<char*> argv;
  // These pointers lead into the strings of words, which must stay unchanged until the spawn.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  pid_t child = 0;
  const int spawned = posix_spawnp(&child, "lp", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_ends[0]);
  // The spawn call returns its error number instead of setting errno.
  if (spawned != 0) {
    ::close(pipe_ends[1]);
    return std::string("cannot start lp: ") + std::strerror(spawned);
  }
  // A spooler that stops reading must show up as a failed write, not end this program.
  std::signal(SIGPIPE, SIG_IGN);
  std::size_t written = 0;
  while (written < document.size()) {
    // A pipe may accept just part of the data, so each write continues where the last stopped.
    const ssize_t n = ::write(pipe_ends[1], document.data() + written, document.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  ::close(pipe_ends[1]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // Checked before the short write, because lp's own failure is the more telling cause.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return "lp failed" + (WIFEXITED(status)
                              ? " (exit status " + std::to_string(WEXITSTATUS(status)) + ")"
                              : std::string());
  }
  if (written < document.size()) return "lp stopped reading the document";
  return {};
}

}  // namespace tools::mikprint
