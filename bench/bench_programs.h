#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

// Running whole programs from the benchmarks that compare ours with other tools.
namespace bench {

// Runs `arguments` with standard output into `output` (when given); returns the wait status.
inline int RunProgram(std::vector<std::string> arguments,
                      const std::optional<std::filesystem::path>& output) {
  // These pointers refer to the strings in `arguments`, which must stay unchanged until the spawn.
  // The first argument names the program, so the list may not be empty.
  std::vector<char*> argv;
  for (auto& argument : arguments) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output) {
    posix_spawn_file_actions_addopen(&actions, 1, output->c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
  }
  pid_t pid = 0;
  // Stays -1 when the program cannot be started; otherwise waitpid stores the raw status, to be
  // read with WIFEXITED and WEXITSTATUS.
  int status = -1;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    waitpid(pid, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
  return status;
}

// A new folder in the temporary directory, named after `name`, for a benchmark's files; the
// benchmark cannot run without it, so failing to make one ends the program.
inline std::filesystem::path MakeTempFolder(const std::string& name) {
  std::string pattern = (std::filesystem::temp_directory_path() / (name + ".XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::exit(1);
  }
  return pattern;
}

// The first executable match wins; an empty entry between colons means the current directory, and
// an unset PATH finds nothing.
inline std::optional<std::filesystem::path> FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream directories(path ? path : "");
  for (std::string directory; std::getline(directories, directory, ':');) {
    const std::filesystem::path candidate =
        std::filesystem::path(directory.empty() ? "." : directory) / program;
    if (::access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
  }
  return std::nullopt;
}

}  // namespace bench
