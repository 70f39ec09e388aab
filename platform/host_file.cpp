#include "platform/host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace platform {

namespace {

std::string Failure(const std::filesystem::path& path, const char* what, int error) {
  return path.string() + ": " + what + ": " + std::strerror(error);
}

// Writes all of `bytes` to `fd`; returns 0 or the errno of the failure.
int WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return errno;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return 0;
}

// Creates a new, empty file with a hidden unique name beside `path`; the mode follows the
// umask as for any new file. Returns the descriptor or -1 with errno set.
int CreateTemporaryBeside(const std::filesystem::path& path, std::filesystem::path& temporary) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(random()));
    temporary = path;
    std::string name = ".";  // built by appends: GCC 12 misreads "." + string as overlapping
    name += path.filename().string();
    name += suffix;
    name += ".tmp";
    temporary.replace_filename(name);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) {
      return fd;
    }
  }
  errno = EEXIST;
  return -1;
}

// Renames `from` to `to` unless `to` exists; returns 0 or an errno (EEXIST when it exists).
int RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return 0;
  }
  if (errno != EINVAL && errno != ENOSYS) {
    return errno;
  }
  // A file system without the atomic form: check, then rename.
  struct stat existing;
  if (::lstat(to.c_str(), &existing) == 0) {
    return EEXIST;
  }
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

std::string ReadHostFile(const std::filesystem::path& path, std::size_t max_bytes,
                         std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return Failure(path, "cannot open", errno);
  }
  struct stat status;
  if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    ::close(fd);
    return path.string() + ": is a directory";
  }
  constexpr std::size_t Chunk = 64 * 1024;
  while (bytes.size() < max_bytes) {
    const std::size_t old_size = bytes.size();
    bytes.resize(old_size + std::min(Chunk, max_bytes - old_size));
    const ssize_t got = ::read(fd, bytes.data() + old_size, bytes.size() - old_size);
    if (got < 0 && errno == EINTR) {
      bytes.resize(old_size);
      continue;
    }
    if (got < 0) {
      const int error = errno;
      ::close(fd);
      bytes.clear();
      return Failure(path, "cannot read", error);
    }
    bytes.resize(old_size + static_cast<std::size_t>(got));
    if (got == 0) {
      break;
    }
  }
  ::close(fd);
  return {};
}

std::string WriteHostFileAtomically(const std::filesystem::path& path,
                                    std::span<const std::uint8_t> bytes, IfExists if_exists) {
  if (!path.has_filename()) {
    return path.string() + ": not a file name";
  }
  std::filesystem::path temporary;
  const int fd = CreateTemporaryBeside(path, temporary);
  if (fd < 0) {
    return Failure(path, "cannot create", errno);
  }
  int error = WriteAll(fd, bytes);
  if (error == 0 && ::fsync(fd) != 0) {
    error = errno;
  }
  if (::close(fd) != 0 && error == 0) {
    error = errno;
  }
  if (error != 0) {
    ::unlink(temporary.c_str());
    return Failure(path, "cannot write", error);
  }
  if (if_exists == IfExists::Replace) {
    error = ::rename(temporary.c_str(), path.c_str()) == 0 ? 0 : errno;
  } else {
    error = RenameWithoutReplacing(temporary, path);
  }
  if (error != 0) {
    ::unlink(temporary.c_str());
    return error == EEXIST && if_exists == IfExists::Refuse ? path.string() + ": already exists"
                                                            : Failure(path, "cannot write", error);
  }
  return {};
}

}  // namespace platform
