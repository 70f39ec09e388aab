/*
 * Loads a file into a vector under the caller's size limit, choosing a direct read or a gzip child
 * process by the name's suffix alone. The gzip path starts the child, drains its pipe, closes the
 * read end and only then collects the exit status; that order keeps both processes from waiting on
 * each other.
 */
#include "data/file_bytes.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

extern char** environ;

namespace data {
namespace {

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::optional<std::vector<std::uint8_t>> ReadPlainFile(const std::string& path,
                                                       std::size_t max_bytes, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return std::nullopt;
  }
  // Asking for one byte beyond the limit tells a file of exactly max_bytes, which passes, from a
  // longer one without reading the rest.
  std::vector<std::uint8_t> bytes(max_bytes + 1);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (bytes.size() > max_bytes) {
    error = path + " is larger than " + std::to_string(max_bytes) + " bytes";
    return std::nullopt;
  }
  return bytes;
}

// gzip is spawned without a shell, so no file name needs quoting.
std::optional<std::vector<std::uint8_t>> ReadThroughGzip(const std::string& path,
                                                         std::size_t max_bytes,
                                                         std::string& error) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) {
    error = std::string("cannot make a pipe: ") + std::strerror(errno);
    return std::nullopt;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
  std::string program = "gzip";
  std::string option = "-dc";
  std::string end_of_options = "--";
  std::string file = path;
  char* argv[] = {program.data(), option.data(), end_of_options.data(), file.data(), nullptr};
  pid_t child = 0;
  int spawned = posix_spawnp(&child, "gzip", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its own write end, or read() would never report end of file once gzip
  // exits.
  close(pipe_ends[1]);
  // posix_spawnp returns the error number instead of setting errno.
  if (spawned != 0) {
    close(pipe_ends[0]);
    error = std::string("cannot start gzip: ") + std::strerror(spawned);
    return std::nullopt;
  }

  std::vector<std::uint8_t> bytes;
  bool too_large = false;
  std::uint8_t chunk[4096];
  for (;;) {
    ssize_t got = read(pipe_ends[0], chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    // Checked before the append, so the vector never holds more than max_bytes.
    if (bytes.size() + static_cast<std::size_t>(got) > max_bytes) {
      too_large = true;
      break;
    }
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  // After an early stop gzip may still be writing. With the read end closed its write fails;
  // otherwise it could block on a full pipe and waitpid would never return.
  close(pipe_ends[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // Tested before the exit status, because stopping early can itself make gzip fail and would hide
  // the real reason.
  if (too_large) {
    error = path + " decompresses to more than " + std::to_string(max_bytes) + " bytes";
    return std::nullopt;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = "gzip could not decompress " + path;
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path,
                                                       std::size_t max_bytes, std::string& error) {
  if (EndsWith(path, ".gz")) return ReadThroughGzip(path, max_bytes, error);
  return ReadPlainFile(path, max_bytes, error);
}

}  // namespace data
