/*
 * Loads and saves whole files, handing every failure back as a message in which an empty string
 * means success. A read checks the file's type on the descriptor it has already opened, then grows
 * the buffer chunk by chunk up to the caller's limit. A save builds a FileReplacement, writes
 * through its descriptor and commits it; returning before the commit lets its destructor remove
 * the temporary file.
 */
#include "platform/host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/file_replacement.h"

namespace platform {

namespace {

std::string Failure(const std::filesystem::path& path, const char* what, int error) {
  // NotARegularFile is ENODEV, for which strerror would speak of a missing device.
  if (error == NotARegularFile) return path.string() + ": " + NotARegularFileText;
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
    // A write may take fewer bytes than offered, so the loop goes on with the rest.
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace

std::string ReadHostFile(const std::filesystem::path& path, std::size_t max_bytes,
                         std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  // Non-blocking, so that a FIFO does not hold the open; only regular files are read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    return Failure(path, "cannot open", errno);
  }
  struct stat status;
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return path.string() + (S_ISDIR(status.st_mode) ? ": is a directory" : ": not a regular file");
  }
  constexpr std::size_t Chunk = 64 * 1024;
  while (bytes.size() < max_bytes) {
    const std::size_t old_size = bytes.size();
    // Room is made before the read and cut back to what arrived. With a limit of 100000, full
    // reads ask for 65536 bytes and then 34464, so the limit is never passed.
    bytes.resize(old_size + std::min(Chunk, max_bytes - old_size));
    const ssize_t got = ::read(fd, bytes.data() + old_size, bytes.size() - old_size);
    if (got < 0 && errno == EINTR) {
      bytes.resize(old_size);
      continue;
    }
    if (got < 0) {
      // Kept before close, which may change errno.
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
  FileReplacement replacement(path);
  if (!replacement.ok()) {
    return Failure(path, "cannot create", replacement.error());
  }
  if (const int error = WriteAll(replacement.fd(), bytes); error != 0) {
    return Failure(path, "cannot write", error);
  }
  const int error = replacement.Commit(if_exists == IfExists::Replace);
  if (error == EEXIST && if_exists == IfExists::Refuse) {
    return path.string() + ": already exists";
  }
  return error == 0 ? std::string{} : Failure(path, "cannot write", error);
}

}  // namespace platform
