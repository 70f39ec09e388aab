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

// The walk from a DOS path to a host path.
//
// A drive letter starts at its directory ("C:\X") or at the drive's current directory ("C:X"),
// which is the host current directory for the current drive and the root for the others. A
// path without a drive is a host path: relative to the host current directory, or absolute when
// rooted. Each component is the directory entry PickEntry chooses; "." stays and ".." goes up
// a level (above a drive's directory too, so the current directory of a drive can lie outside
// it, see CurrentDirectory).
class HostPaths {
 public:
  explicit HostPaths(const DriveMap& drives) : drives_(drives) {}

  // The host path a DOS path names. Every component but the last must exist; the last one that
  // does not keeps the spelling it was given, so a new file takes the name as typed.
  HostLookup Resolve(const DosPath& path) const;
  // The host directory a DOS path names: every component must exist.
  HostLookup ResolveDirectory(const DosPath& path) const;

  // The current directory of a drive (0 = A) as DOS gives it: no drive, no leading backslash,
  // backslash separators, "" for the drive's directory itself; nullopt for an unmapped drive
  // or one whose directory is missing. For the current drive it is the host current directory,
  // taken relative to the drive's directory; when the host current directory lies outside it, the
  // text climbs out with ".." components and descends from the host root ("..\..\home\ana" for C:
  // at /opt/mik and /home/ana), so "C:\" followed by it still names the host current directory.
  std::optional<std::string> CurrentDirectory(std::uint8_t drive) const;

 private:
  HostLookup Walk(const DosPath& path, bool last_may_be_new) const;

  const DriveMap& drives_;
};

}  // namespace platform
