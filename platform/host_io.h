#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/dos_files.h"
#include "platform/file_replacement.h"
#include "platform/host_errors.h"

// Host file operations with DOS's rules: a regular file without any write permission bit is
// read-only, only regular files are opened (a directory is refused with AccessDenied, a FIFO or
// a device is not found, and no open waits on one), and a full disk only shortens a write.
namespace platform {

// Opens an existing file; the descriptor is not inherited by started programs.
HostOutcome<int> OpenHostFile(const std::string& path, OpenMode mode);

// Creates or empties a file, open for reading and writing. The read-only attribute takes the
// write permissions away; a directory or volume-label attribute is refused.
HostOutcome<int> CreateHostFile(const std::string& path, std::uint8_t attributes);

// Starts a new version of a file (see FileReplacement), refused as CreateHostFile refuses.
HostOutcome<std::unique_ptr<FileReplacement>> CreateHostReplacement(const std::string& path,
                                                                    std::uint8_t attributes);

// Removes a file; directories and read-only files are refused.
HostFailure DeleteHostFile(const std::string& path);

// Reads into `buffer` from `done` on until it is full or the file ends. `done` keeps its count
// when an error stops the read, so a retry goes on where the failure struck.
HostFailure ReadFromHost(int fd, std::span<std::uint8_t> buffer, std::size_t& done);

// Writes `bytes` from `done` on, at `position` in the file when given, else at the file's own
// position. A full disk ends the write without a failure: `done` tells how far it came.
HostFailure WriteToHost(int fd, std::span<const std::uint8_t> bytes, std::optional<off_t> position,
                        std::size_t& done);

}  // namespace platform
