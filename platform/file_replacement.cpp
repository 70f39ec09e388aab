#include "platform/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>
#include <utility>

namespace platform {
namespace {

constexpr int TemporaryNameAttempts = 100;

// A symbolic link is kept and the file it points to replaced, as writing through it would.
std::filesystem::path FileBehind(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_symlink(path, error)) return path;
  std::filesystem::path behind = std::filesystem::weakly_canonical(path, error);
  return error ? path : behind;
}

// Creates a new, empty file with a hidden unique name beside `path`. Returns the descriptor or
// -1 with errno set.
int CreateTemporaryBeside(const std::filesystem::path& path, std::filesystem::path& temporary) {
  std::random_device random;
  for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(random()));
    temporary = path;
    std::string name = ".";  // built by appends: GCC 12 misreads "." + string as overlapping
    name += path.filename().string();
    name += suffix;
    name += ".tmp";
    temporary.replace_filename(name);
    const int fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Renames `from` to `to` unless `to` exists; returns 0 or an errno (EEXIST when it exists).
int RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without the atomic form: check, then rename.
  struct stat existing;
  if (::lstat(to.c_str(), &existing) == 0) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

FileReplacement::FileReplacement(const std::filesystem::path& path) : target_(FileBehind(path)) {
  fd_ = CreateTemporaryBeside(target_, temporary_);
  if (fd_ < 0) {
    error_ = errno;
    return;
  }
  struct stat old_file;
  if (::stat(target_.c_str(), &old_file) == 0 && S_ISREG(old_file.st_mode)) {
    ::fchmod(fd_, old_file.st_mode & 07777);
  }
}

FileReplacement::~FileReplacement() { Abandon(); }

int FileReplacement::Commit(bool replace) {
  if (fd_ < 0) return error_ != 0 ? error_ : EBADF;
  int error = ::fsync(fd_) == 0 ? 0 : errno;
  // Linux releases the descriptor even when close fails.
  if (::close(std::exchange(fd_, -1)) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error == 0) {
    error = replace ? (::rename(temporary_.c_str(), target_.c_str()) == 0 ? 0 : errno)
                    : RenameWithoutReplacing(temporary_, target_);
  }
  if (error != 0) ::unlink(temporary_.c_str());
  temporary_.clear();
  return error;
}

void FileReplacement::Abandon() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

}  // namespace platform
