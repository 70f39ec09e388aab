#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/critical_error.h"
#include "platform/dos_error.h"
#include "platform/real_memory.h"

namespace platform {

template <typename T>
struct DosResult {
  DosError error = DosError::None;
  T value{};
  bool ok() const { return error == DosError::None; }
};

enum class OpenMode : std::uint8_t { Read = 0, Write = 1, ReadWrite = 2 };

// File attribute bits as DOS keeps them.
namespace attribute {
constexpr std::uint8_t ReadOnly = 0x01;
constexpr std::uint8_t Hidden = 0x02;
constexpr std::uint8_t System = 0x04;
constexpr std::uint8_t Directory = 0x10;
constexpr std::uint8_t Archive = 0x20;
}  // namespace attribute

// Drive letters and the host directories behind them. C: is the directory the machine was
// started in unless a setting says otherwise; a letter without a directory is a drive that is
// not ready.
struct DriveMap {
  std::array<std::string, 26> roots;  // host directory of A: .. Z:, empty when unmapped
};

// The DOS file services of one program: handles, FCBs, directory search, names.
//
// DOS names map to host paths: "\" and "/" both separate; a drive letter selects its mapped
// directory; a name without a drive is a host path relative to the current directory (absolute
// when it starts with a separator). Each path component is looked up case-insensitively, so
// PLANTA.PNL finds planta.pnl; a new file takes the name as given.
class DosFiles {
 public:
  DosFiles(RealMemory& memory, DriveMap drives);
  ~DosFiles();
  DosFiles(const DosFiles&) = delete;
  DosFiles& operator=(const DosFiles&) = delete;

  void SetCriticalErrorHandler(CriticalErrorHandler handler);

  // Handle services. Handles are small numbers from 5 up; at most 20 are open at once.
  DosResult<std::uint16_t> Open(std::string_view dos_name, OpenMode mode);
  // Creates or empties the file; a read-only attribute makes the new file read-only.
  DosResult<std::uint16_t> Create(std::string_view dos_name, std::uint8_t attributes);
  // Returns the number of bytes read: 0 at end of file.
  DosResult<std::uint16_t> Read(std::uint16_t handle, std::span<std::uint8_t> buffer);
  // Returns the number of bytes written: fewer than asked when the disk is full.
  DosResult<std::uint16_t> Write(std::uint16_t handle, std::span<const std::uint8_t> bytes);
  DosError Close(std::uint16_t handle);
  DosError Delete(std::string_view dos_name);

  // The disk transfer address: where find first/next put their result and FCB writes take
  // their record from.
  void SetDiskTransferAddress(SegOff address);
  SegOff DiskTransferAddress() const;

  // Directory search. Matches DOS wildcards ("*", "?") against the names of the directory that
  // fit 8.3, and writes the DOS find result at the disk transfer address: attribute at 15h,
  // time at 16h, date at 18h, size at 1Ah, the upper-case name NUL-terminated at 1Eh. Plain
  // files always match; directories only when `attributes` asks for them.
  DosError FindFirst(std::string_view dos_pattern, std::uint8_t attributes);
  DosError FindNext();

  // FCB services on a file control block in memory (drive byte, 8 + 3 blank-padded name, record
  // size word at 0Eh). Each returns 0 on success and FFh on failure, as DOS does.
  std::uint8_t FcbCreate(SegOff fcb);
  std::uint8_t FcbSequentialWrite(SegOff fcb);
  std::uint8_t FcbClose(SegOff fcb);

  // Current drive: 0 = A, 2 = C.
  std::uint8_t CurrentDrive() const;
  // The current directory of a drive (0 = current, 1 = A, ...), without drive or leading
  // backslash, as DOS gives it: "" for the root.
  DosResult<std::string> CurrentDirectory(std::uint8_t drive) const;

  // The host path a DOS name names, found case-insensitively; nullopt when a directory on the
  // way does not exist or the drive is not mapped. The last component need not exist.
  std::optional<std::string> HostPath(std::string_view dos_name) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
