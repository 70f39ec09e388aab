#pragma once

#include <cstdint>

#include "platform/dos_files.h"

namespace editor::ui {

// An open DOS file handle that is closed however the command ends, a restart unwinding through
// it included.
class FileHandle {
 public:
  FileHandle(platform::DosFiles& files, std::uint16_t handle) : files_(files), handle_(handle) {}
  ~FileHandle() { Close(); }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  // The handle for reads and writes while the file is open.
  std::uint16_t handle() const { return handle_; }
  // Closes the file now, so that a message shown next finds it closed; later calls do nothing.
  void Close() {
    if (open_) files_.Close(handle_);
    open_ = false;
  }

 private:
  platform::DosFiles& files_;
  std::uint16_t handle_;
  bool open_ = true;
};

// A handle of a file being replaced (DosFiles::CreateReplacement): the new version takes the
// old one's place only through Commit; however else the command ends, a restart unwinding
// through it included, the new version is dropped and the old file stays as it was.
class ReplacementHandle {
 public:
  ReplacementHandle(platform::DosFiles& files, std::uint16_t handle)
      : files_(files), handle_(handle) {}
  ~ReplacementHandle() { Abandon(); }
  ReplacementHandle(const ReplacementHandle&) = delete;
  ReplacementHandle& operator=(const ReplacementHandle&) = delete;

  std::uint16_t handle() const { return handle_; }
  // Puts the new version in place; false when that failed (the old file is kept).
  bool Commit() {
    if (!open_) return false;
    open_ = false;
    return files_.Close(handle_) == platform::DosError::None;
  }
  // Drops the new version now, so that a message shown next finds it gone.
  void Abandon() {
    if (open_) files_.Abandon(handle_);
    open_ = false;
  }

 private:
  platform::DosFiles& files_;
  std::uint16_t handle_;
  bool open_ = true;
};

}  // namespace editor::ui
