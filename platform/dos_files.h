#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/critical_error.h"
#include "platform/dos_error.h"
#include "platform/drive_map.h"
#include "platform/real_memory.h"

namespace platform {

template <typename T>
struct DosResult {
  DosError error = DosError::None;
  T value{};
  bool ok() const { return error == DosError::None; }
};

enum class OpenMode : std::uint8_t { Read = 0, Write = 1, ReadWrite = 2 };

// What a host folder given a drive letter of its own holds: the host's programs (a PATH
// folder), whose drive is write-protected, or the user's files.
enum class FolderKind : std::uint8_t { Files, Programs };

// File attribute bits as DOS keeps them.
namespace attribute {
constexpr std::uint8_t ReadOnly = 0x01;
constexpr std::uint8_t Hidden = 0x02;
constexpr std::uint8_t System = 0x04;
constexpr std::uint8_t Directory = 0x10;
constexpr std::uint8_t Archive = 0x20;
}  // namespace attribute

// The DOS file services of one program: handles, FCBs, directory search, names.
//
// DOS names map to host paths: "\" and "/" both separate; a drive letter selects its mapped
// directory, a name without one C:'s; ".." never climbs above that directory, and a name that
// starts with a separator starts there (see HostPaths). Each path component is looked up case-insensitively, so
// PLANTA.PNL finds planta.pnl (an exact match wins; among entries that differ only in case the
// first in byte order); a new file takes the name as given. A name ends at its first NUL and
// its trailing blanks are dropped.
//
// Errors carry DOS's numbers. The hardware-like ones (a drive without a directory, a read-only
// file system, an I/O error) go to the critical-error handler first, which answers Retry (the
// operation is tried again) or Fail (it returns DriveNotReady, WriteProtected, ReadFault or
// WriteFault); without a handler they fail at once. A full disk is not one of them: a write
// just moves fewer bytes. A file without any write permission bit is read-only: opening it for
// writing, creating over it and deleting it are refused with AccessDenied.
class DosFiles {
 public:
  static constexpr std::uint16_t FirstHandle = 5;
  static constexpr std::size_t MaxOpenHandles = 20;

  DosFiles(RealMemory& memory, DriveMap drives);
  ~DosFiles();
  DosFiles(const DosFiles&) = delete;
  DosFiles& operator=(const DosFiles&) = delete;

  // The handler asked about critical errors from now on; an empty one makes them fail at once.
  void SetCriticalErrorHandler(CriticalErrorHandler handler);

  // Opens an existing file. FileNotFound when it does not exist, PathNotFound when a directory
  // on the way does not, AccessDenied for a directory or (writing) a read-only file,
  // TooManyOpenFiles when 20 handles are open.
  DosResult<std::uint16_t> Open(std::string_view dos_name, OpenMode mode);
  // Creates or empties the file and opens it for reading and writing; a read-only attribute
  // makes the file read-only (the new handle may still write). AccessDenied for an existing
  // read-only file or directory.
  DosResult<std::uint16_t> Create(std::string_view dos_name, std::uint8_t attributes);
  // Opens a new version of a regular file for reading and writing, refused as Create refuses
  // and for a FIFO or a device (AccessDenied): the bytes go to a temporary file beside it and
  // nothing at the name changes until Close flushes them to the disk and renames them over the
  // old file. A write that fails or comes short
  // (a full disk) spoils the new version: Close then drops it and returns WriteFault. Abandon,
  // and the end of the program with the handle open, drop it too.
  DosResult<std::uint16_t> CreateReplacement(std::string_view dos_name, std::uint8_t attributes);
  // Reads up to 65,535 bytes into the buffer and returns how many came: 0 at end of file.
  DosResult<std::uint16_t> Read(std::uint16_t handle, std::span<std::uint8_t> buffer);
  // Writes up to 65,535 bytes and returns how many went: fewer than asked when the disk is full.
  DosResult<std::uint16_t> Write(std::uint16_t handle, std::span<const std::uint8_t> bytes);
  // Closes a handle: InvalidHandle when it is not open. A replacement is put in place now; its
  // failure (the flush, the rename) is returned and leaves the old file.
  DosError Close(std::uint16_t handle);
  // Closes a handle; a replacement's new version is dropped and the old file kept.
  void Abandon(std::uint16_t handle);
  // Removes a file: FileNotFound, PathNotFound, AccessDenied (directory or read-only file).
  DosError Delete(std::string_view dos_name);

  // The disk transfer address: where find first/next put their result and FCB writes take
  // their record from. It starts null; the program start points it at PSP:0080h as DOS does.
  void SetDiskTransferAddress(SegOff address);
  SegOff DiskTransferAddress() const;

  // Directory search. Matches the DOS wildcards of the last component ("*" fills the rest of
  // the name or extension with "?", "?" is any character or none at the end of a part, "*.*"
  // is everything) against the directory's names that fit 8.3, sorted by name and reported in
  // upper case, and writes the first at the disk transfer address: attribute at 15h, time at
  // 16h, date at 18h, size at 1Ah, name NUL-terminated at 1Eh. Plain files always match;
  // directories only when `attributes` has the directory bit. FileNotFound when nothing
  // matches, PathNotFound when the directory does not exist.
  DosError FindFirst(std::string_view dos_pattern, std::uint8_t attributes);
  // The next entry of the search whose state the disk transfer address holds (the first 21
  // bytes of a find result); NoMoreFiles after the last one. Searches at different addresses
  // go on independently; of more than 16 at once, the least recently used ends early.
  DosError FindNext();

  // FCB services on a file control block in memory: drive byte (0 = current, 1 = A:), 8 + 3
  // blank-padded name at 01h, current block word at 0Ch, record size word at 0Eh, file size
  // dword at 10h, current record byte at 20h. Create makes or empties the file in the drive's
  // current directory, sets the record size to 128 and the position to record 0, and returns 0,
  // or FFh on failure.
  std::uint8_t FcbCreate(SegOff fcb);
  // Writes one record of record-size bytes from the disk transfer address at the current
  // block and record, then advances the record. Returns 0 when written, 1 when the disk is
  // full, 2 when the record would run past the end of the transfer address's segment, FFh
  // when the FCB is not open or the write fails.
  std::uint8_t FcbSequentialWrite(SegOff fcb);
  // Closes the FCB's file: 0, or FFh when it is not open.
  std::uint8_t FcbClose(SegOff fcb);

  // Current drive: 0 = A, 2 = C.
  std::uint8_t CurrentDrive() const;
  // The current directory of a drive (0 = current, 1 = A, ...), without drive or leading
  // backslash, as DOS gives it: "" for the root; InvalidDrive for a drive without a directory.
  // Only the current drive has one other than its root: the host current directory, which,
  // when it lies outside the drive's directory, is given as ".." components up to the host
  // root followed by the host path, so "C:\" followed by it still names it.
  DosResult<std::string> CurrentDirectory(std::uint8_t drive) const;

  // The DOS name of a host folder the program names itself (a folder on PATH, the shell's,
  // never a typed name): "C:\SUB" when it lies inside a drive's directory and its components
  // are DOS names, else a drive letter of its own, "Z:\" and down to "D:\", taken from the
  // letters without a directory. Nullopt for a folder that does not exist or when no letter is
  // left.
  // A letter taken for a folder of host programs (a PATH folder) is write-protected: creating,
  // writing or deleting a file on it fails with DOS's write-protect error (a critical error
  // first), as the host's program folders are no place for the programs' files.
  std::optional<std::string> DosFolderName(const std::string& host_folder,
                                           FolderKind kind = FolderKind::Files);
  // Lifts the write protection of the drive `dos_folder` ("Z:\" or "Z:\SUB\") is on: the
  // PATH folder the program keeps its own files in (the editor's home).
  void AllowWrites(std::string_view dos_folder);
  // Every drive letter and the host directory behind it, those DosFolderName gave included.
  const DriveMap& Drives() const;

  // The host path a DOS name names, found case-insensitively; nullopt when a directory on the
  // way does not exist or the drive is not mapped. The last component need not exist.
  std::optional<std::string> HostPath(std::string_view dos_name) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
