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

}  // namespace editor::ui
