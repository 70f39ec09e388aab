#include "platform/host_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

constexpr std::uint8_t VolumeLabel = 0x08;
constexpr mode_t AnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

HostFailure Refused(DosError error) { return {error, std::nullopt}; }

bool IsReadOnlyFile(const struct stat& info) {
  return S_ISREG(info.st_mode) && (info.st_mode & AnyWrite) == 0;
}

bool IsDiskFull(int error_number) {
  return error_number == ENOSPC || error_number == EDQUOT || error_number == EFBIG;
}

}  // namespace

HostOutcome<int> OpenHostFile(const std::string& path, OpenMode mode) {
  int flags = O_CLOEXEC;
  switch (mode) {
    case OpenMode::Read:
      flags |= O_RDONLY;
      break;
    case OpenMode::Write:
      flags |= O_WRONLY;
      break;
    case OpenMode::ReadWrite:
      flags |= O_RDWR;
      break;
    default:
      return {Refused(DosError::InvalidAccess)};
  }
  Transfer transfer = mode == OpenMode::Read ? Transfer::Read : Transfer::Write;
  struct stat info {};
  if (stat(path.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) return {Refused(DosError::FileNotFound)};
    if (mode != OpenMode::Read && IsReadOnlyFile(info)) return {Refused(DosError::AccessDenied)};
  }
  // A FIFO or a device would block the open or the reads; one put in the file's place since
  // the stat is caught by fstat, and only a regular file's descriptor is made blocking again.
  int fd = open(path.c_str(), flags | O_NONBLOCK);
  if (fd < 0) return {FailureForErrno(errno, transfer)};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return {Refused(S_ISDIR(info.st_mode) ? DosError::AccessDenied : DosError::FileNotFound)};
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return {{}, fd};
}

namespace {

// Whether DOS refuses to create a file of these attributes over what `path` holds now (links
// followed): a directory, a read-only file, or anything but a regular file (a FIFO or a
// device is never emptied, written or replaced).
bool RefusesCreate(const std::string& path, std::uint8_t attributes) {
  if ((attributes & (attribute::Directory | VolumeLabel)) != 0) return true;
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && (!S_ISREG(info.st_mode) || IsReadOnlyFile(info));
}

// A new file made with the read-only attribute loses its write permissions; its descriptor,
// already open, may still write.
void ApplyReadOnly(int fd, std::uint8_t attributes) {
  struct stat info {};
  if ((attributes & attribute::ReadOnly) != 0 && fstat(fd, &info) == 0) {
    fchmod(fd, info.st_mode & 07777 & ~AnyWrite);
  }
}

}  // namespace

HostOutcome<int> CreateHostFile(const std::string& path, std::uint8_t attributes) {
  if (RefusesCreate(path, attributes)) return {Refused(DosError::AccessDenied)};
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return {FailureForErrno(errno, Transfer::Write)};
  ApplyReadOnly(fd, attributes);
  return {{}, fd};
}

HostOutcome<std::unique_ptr<FileReplacement>> CreateHostReplacement(const std::string& path,
                                                                    std::uint8_t attributes) {
  if (RefusesCreate(path, attributes)) return {Refused(DosError::AccessDenied)};
  auto replacement = std::make_unique<FileReplacement>(path);
  if (!replacement->ok()) return {FailureForErrno(replacement->error(), Transfer::Write)};
  ApplyReadOnly(replacement->fd(), attributes);
  return {{}, std::move(replacement)};
}

HostFailure DeleteHostFile(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return FailureForErrno(errno, Transfer::Write);
  if (S_ISDIR(info.st_mode) || IsReadOnlyFile(info)) return Refused(DosError::AccessDenied);
  if (unlink(path.c_str()) != 0) return FailureForErrno(errno, Transfer::Write);
  return {};
}

HostFailure ReadFromHost(int fd, std::span<std::uint8_t> buffer, std::size_t& done) {
  while (done < buffer.size()) {
    ssize_t got = read(fd, buffer.data() + done, buffer.size() - done);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return FailureForErrno(errno, Transfer::Read);
    }
    done += static_cast<std::size_t>(got);
  }
  return {};
}

HostFailure WriteToHost(int fd, std::span<const std::uint8_t> bytes, std::optional<off_t> position,
                        std::size_t& done) {
  while (done < bytes.size()) {
    std::size_t left = bytes.size() - done;
    ssize_t put = position
                      ? pwrite(fd, bytes.data() + done, left, *position + static_cast<off_t>(done))
                      : write(fd, bytes.data() + done, left);
    if (put == 0) break;
    if (put < 0) {
      if (errno == EINTR) continue;
      // DOS reports a full disk only through the count.
      if (IsDiskFull(errno)) break;
      return FailureForErrno(errno, Transfer::Write);
    }
    done += static_cast<std::size_t>(put);
  }
  return {};
}

}  // namespace platform
