#include "platform/file_replacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace platform {
namespace {

constexpr int TemporaryNameAttempts = 100;

// Links in a chain followed at most, as the kernel follows them.
constexpr int MaxLinks = 40;

// The folder that holds `path`: "." for a bare name.
std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// A symbolic link is kept and the file it points to replaced, as writing through it would:
// each link of a chain is read in turn, a dangling last one too, whose file is then made. Like
// the kernel on a write through links (fs.protected_symlinks), a link in a sticky folder anyone
// may write to is followed only when it is this user's or the folder owner's. Nullopt, with
// the errno in `error`, for a link not followed (EACCES) or a chain too long (ELOOP).
std::optional<std::filesystem::path> FileBehind(const std::filesystem::path& path, int& error) {
  std::filesystem::path behind = path;
  for (int links = 0;; ++links) {
    struct stat link;
    if (::lstat(behind.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return behind;
    if (links == MaxLinks) {
      error = ELOOP;
      return std::nullopt;
    }
    const std::filesystem::path folder = FolderOf(behind);
    struct stat holder;
    if (::stat(folder.c_str(), &holder) == 0 && (holder.st_mode & S_ISVTX) &&
        (holder.st_mode & S_IWOTH) && link.st_uid != ::geteuid() &&
        link.st_uid != holder.st_uid) {
      error = EACCES;
      return std::nullopt;
    }
    std::error_code read_error;
    const std::filesystem::path target = std::filesystem::read_symlink(behind, read_error);
    if (read_error) {
      error = read_error.value();
      return std::nullopt;
    }
    behind = target.is_absolute() ? target : folder / target;
  }
}

constexpr std::size_t SuffixDigits = 8;
constexpr std::string_view TemporaryEnd = ".tmp";

// True when nothing but a missing file or a regular one is at `path` (links followed): only
// those may be replaced, never a FIFO, a device, a socket or a folder.
bool IsReplaceable(const std::filesystem::path& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) return errno == ENOENT;
  return S_ISREG(info.st_mode);
}

// True for ".NAME.xxxxxxxx.tmp", the name of a temporary that replaces NAME.
bool IsTemporaryOf(std::string_view entry, std::string_view name) {
  if (entry.size() != 1 + name.size() + 1 + SuffixDigits + TemporaryEnd.size()) return false;
  if (entry[0] != '.' || entry.substr(1, name.size()) != name) return false;
  if (entry[1 + name.size()] != '.' || !entry.ends_with(TemporaryEnd)) return false;
  const std::string_view digits = entry.substr(2 + name.size(), SuffixDigits);
  return digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Removes the temporaries a replacement of `path` left when it was killed half way: those
// whose lock no writer holds (every replacement locks its temporary while it is open).
void RemoveStaleTemporaries(const std::filesystem::path& path) {
  const std::filesystem::path folder = FolderOf(path);
  const std::string name = path.filename().string();
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return;
  const int folder_fd = ::dirfd(listing);
  while (const dirent* entry = ::readdir(listing)) {
    if (!IsTemporaryOf(entry->d_name, name)) continue;
    const int fd = ::openat(folder_fd, entry->d_name,
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      ::unlinkat(folder_fd, entry->d_name, 0);
    }
    ::close(fd);
  }
  ::closedir(listing);
}

// Creates a new, empty file with a hidden unique name beside `path`, locked while it is open.
// Returns the descriptor or -1 with errno set.
int CreateTemporaryBeside(const std::filesystem::path& path, std::filesystem::path& temporary) {
  std::random_device random;
  for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(random()));
    temporary = path;
    std::string name = ".";  // built by appends: GCC 12 misreads "." + string as overlapping
    name += path.filename().string();
    name += suffix;
    name += TemporaryEnd;
    temporary.replace_filename(name);
    const int fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::flock(fd, LOCK_EX | LOCK_NB);
      return fd;
    }
    if (errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Flushes the folder's entry for the renamed file, so that a finished replacement survives a
// power cut; a folder that cannot be opened or synced leaves the file in place all the same.
void SyncFolderOf(const std::filesystem::path& path) {
  const std::filesystem::path folder = FolderOf(path);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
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

FileReplacement::FileReplacement(const std::filesystem::path& path) : target_(path) {
  const std::optional<std::filesystem::path> behind = FileBehind(path, error_);
  if (!behind) return;
  target_ = *behind;
  if (!IsReplaceable(target_)) {
    error_ = NotARegularFile;
    return;
  }
  RemoveStaleTemporaries(target_);
  fd_ = CreateTemporaryBeside(target_, temporary_);
  if (fd_ < 0) {
    error_ = errno;
    return;
  }
  struct stat old_file;
  if (::stat(target_.c_str(), &old_file) == 0 && S_ISREG(old_file.st_mode)) {
    // The owner first: a change of owner clears the set-id bits that the mode then restores.
    // Only root may give the file away; anyone else keeps their own file, as before.
    if (::fchown(fd_, old_file.st_uid, old_file.st_gid) != 0 && errno != EPERM) {
      error_ = errno;
      Abandon();
      return;
    }
    ::fchmod(fd_, old_file.st_mode & 07777);
  }
}

FileReplacement::~FileReplacement() { Abandon(); }

int FileReplacement::Commit(bool replace) {
  if (fd_ < 0) return error_ != 0 ? error_ : EBADF;
  int error = ::fsync(fd_) == 0 ? 0 : errno;
  // Linux releases the descriptor even when close fails.
  if (::close(std::exchange(fd_, -1)) != 0 && error == 0 && errno != EINTR) error = errno;
  // Once more: a FIFO or a device may have been put in the target's place while it was written.
  if (error == 0 && !IsReplaceable(target_)) error = NotARegularFile;
  if (error == 0) {
    error = replace ? (::rename(temporary_.c_str(), target_.c_str()) == 0 ? 0 : errno)
                    : RenameWithoutReplacing(temporary_, target_);
  }
  if (error != 0) {
    ::unlink(temporary_.c_str());
  } else {
    SyncFolderOf(target_);
  }
  temporary_.clear();
  return error;
}

void FileReplacement::Abandon() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

}  // namespace platform
