#pragma once

#include <cerrno>
#include <filesystem>

// The new version of a host file, written under a temporary name beside it and put in its place
// only when complete: a failure, a crash or a full disk at any point leaves the old file as it
// was. Every program's whole-file saves go through it, the DOS replacement handles included.
namespace platform {

// The error of a target that exists and is not a regular file, links followed (a FIFO, a
// device, a socket, a folder): nothing is ever renamed over one. ENODEV, as no other step of a
// replacement reports it; `NotARegularFileText` says it to users.
constexpr int NotARegularFile = ENODEV;
constexpr const char* NotARegularFileText = "not a regular file";

class FileReplacement {
 public:
  // Creates the temporary file ".NAME.xxxxxxxx.tmp" beside `path` (a symbolic link stands for
  // the file it points to, a dangling one for the file it names), with the owner and
  // permissions of the file it will replace, else those of any new file; the temporaries of
  // `path` that a killed writer left go first. Check `ok()`; on failure `error()` holds the
  // errno (EACCES for a link another user left in a shared sticky folder, which is not
  // followed; ELOOP for a chain of links without end), or NotARegularFile.
  explicit FileReplacement(const std::filesystem::path& path);
  // Abandons the new version unless it was committed.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  bool ok() const { return fd_ >= 0; }
  int error() const { return error_; }
  // Where the new bytes go while the replacement is open.
  int fd() const { return fd_; }
  // The file that is to be replaced.
  const std::filesystem::path& target() const { return target_; }

  // Flushes the new version to the disk, renames it over the target (with `replace` false, only
  // when there is no target yet) and flushes the folder. Returns 0, or the errno of the failure
  // (EEXIST for a target that is kept, NotARegularFile for one that became a FIFO or device);
  // on failure the temporary file is removed and the target untouched.
  int Commit(bool replace);
  // Closes and removes the temporary file; the target stays as it was.
  void Abandon();

 private:
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int fd_ = -1;
  int error_ = 0;
};

}  // namespace platform
