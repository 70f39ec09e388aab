#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos_names.h"
#include "platform/drive_map.h"
#include "platform/host_errors.h"

// Where DOS names land on the host: the walk that finds each component case-insensitively, and
// the current directory of a drive.
namespace platform {

// The names in a host directory, "." and ".." left out, in byte order. Nullopt when the
// directory cannot be read; `error_number` then holds the errno.
std::optional<std::vector<std::string>> ListHostDirectory(const std::string& directory,
                                                          int& error_number);

// A host path, or why there is none: PathNotFound for a missing directory, DriveNotReady
// (critical) for a drive letter without a directory.
using HostLookup = HostOutcome<std::string>;

// The components of `path` below the folder `root` (both canonical host paths): none for the
// root itself, nullopt when `path` lies outside it.
std::optional<std::vector<std::string>> PartsBelow(const std::string& root,
                                                   const std::string& path);

// The walk from a DOS path to a host path. Every name stays on its drive: a drive letter, or
// C: for a name without one, starts at the drive's directory ("C:\X", "\X") or at its current
// directory ("C:X", "X"): the host current directory for C:, the drive's directory for the
// others. When the host current directory lies outside C:'s directory (a program started from
// a shell that went elsewhere), or no directory is set for C:, it is C:'s root itself. Each component must be a name DOS accepts
// (IsDosComponent): FileNotFound for the last one, PathNotFound for a directory on the way.
// Each is the directory entry PickEntry chooses; "." stays and ".." goes up a level, but never
// above the drive's directory.
class HostPaths {
 public:
  explicit HostPaths(const DriveMap& drives) : drives_(drives) {}

  // The host path a DOS path names. Every component but the last must exist; the last one that
  // does not is given in upper case, so a new file takes the name as DOS stored it ("planta.pnl"
  // makes PLANTA.PNL), while an existing file keeps the case it has.
  HostLookup Resolve(const DosPath& path) const;
  // The host directory a DOS path names: every component must exist.
  HostLookup ResolveDirectory(const DosPath& path) const;

  // The current directory of a drive (0 = A) as DOS gives it: no drive, no leading backslash,
  // backslash separators, "" for the drive's directory itself; nullopt for an unmapped drive
  // or one whose directory is missing.
  std::optional<std::string> CurrentDirectory(std::uint8_t drive) const;

 private:
  HostLookup Walk(const DosPath& path, bool last_may_be_new) const;
  std::optional<std::string> CanonicalRoot(std::uint8_t drive) const;
  std::vector<std::string> CurrentDirectoryParts(std::uint8_t drive, const std::string& root) const;

  const DriveMap& drives_;
};

}  // namespace platform
