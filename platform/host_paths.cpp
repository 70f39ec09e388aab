/*
 * Turns DOS paths into host paths by walking them component by component from a drive's canonical
 * directory. Both public lookups share one walk and differ only in whether the last component may
 * be missing. Nothing is cached: the drive roots and the host current directory are looked up
 * again on each call, so a change of directory counts at once. The drive map is held by reference
 * and must outlive the HostPaths object.
 */
#include "platform/host_paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

namespace platform {
namespace {

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};

struct FreeDeleter {
  void operator()(char* text) const { std::free(text); }
};

// A host path being built component by component under a drive's directory. ".." is applied
// to the text, as DOS does, and never climbs above the drive's directory.
class PathBuilder {
 public:
  // Splits the root at its slashes: "/srv/c" gives the parts "srv" and "c" and a floor of 2, below
  // which Up does not go. The root "/" gives no parts and a floor of 0.
  explicit PathBuilder(const std::string& canonical_root) {
    std::size_t start = 1;
    while (start < canonical_root.size()) {
      std::size_t end = canonical_root.find('/', start);
      if (end == std::string::npos) end = canonical_root.size();
      if (end > start) parts_.push_back(canonical_root.substr(start, end - start));
      start = end + 1;
    }
    floor_ = parts_.size();
  }

  void Down(const std::string& name) { parts_.push_back(name); }
  void Up() {
    if (parts_.size() > floor_) parts_.pop_back();
  }
  std::string Text() const {
    if (parts_.empty()) return "/";
    std::string text;
    for (const std::string& part : parts_) text += "/" + part;
    return text;
  }
  // Without parts Text() is already "/", and joining to it would give "//name".
  std::string Child(const std::string& name) const {
    return parts_.empty() ? "/" + name : Text() + "/" + name;
  }

 private:
  std::vector<std::string> parts_;
  std::size_t floor_ = 0;
};

// realpath allocates its result with malloc, hence the deleter that calls free. A path that does
// not exist gives nullopt.
std::optional<std::string> Canonical(const std::string& path) {
  std::unique_ptr<char, FreeDeleter> resolved(realpath(path.c_str(), nullptr));
  if (!resolved) return std::nullopt;
  return std::string(resolved.get());
}

HostLookup Failed(DosError error) { return {{error, std::nullopt}}; }

}  // namespace

std::optional<std::vector<std::string>> ListHostDirectory(const std::string& directory,
                                                          int& error_number) {
  std::unique_ptr<DIR, DirCloser> dir(opendir(directory.c_str()));
  if (!dir) {
    error_number = errno;
    return std::nullopt;
  }
  std::vector<std::string> names;
  while (const dirent* entry = readdir(dir.get())) {
    std::string name(entry->d_name);
    if (name != "." && name != "..") names.push_back(std::move(name));
  }
  // readdir promises no order; sorting makes the choice among entries that differ only in case
  // repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

HostLookup HostPaths::Resolve(const DosPath& path) const { return Walk(path, true); }

HostLookup HostPaths::ResolveDirectory(const DosPath& path) const { return Walk(path, false); }

// With C: at "/srv/c" holding a folder DATA, "\data\new.txt" finds no exact "data", takes DATA
// from the listing and, as the last name is missing, ends as "/srv/c/DATA/NEW.TXT".
// ResolveDirectory would return PathNotFound there.
HostLookup HostPaths::Walk(const DosPath& path, bool last_may_be_new) const {
  const std::uint8_t drive = path.drive.value_or(CurrentDriveIndex);
  std::optional<std::string> root = CanonicalRoot(drive);
  if (!root) return {{DosError::DriveNotReady, CriticalKind::DriveNotReady}};
  PathBuilder builder(*root);
  // A name that is not rooted starts at the drive's current directory.
  if (!path.rooted) {
    for (const std::string& part : CurrentDirectoryParts(drive, *root)) builder.Down(part);
  }

  for (std::size_t i = 0; i < path.components.size(); ++i) {
    const std::string& component = path.components[i];
    bool last = i + 1 == path.components.size();
    if (!IsDosComponent(component)) {
      return Failed(last ? DosError::FileNotFound : DosError::PathNotFound);
    }
    if (component == ".") continue;
    // Only the text is shortened, so leaving a linked folder leads back to the folder that holds
    // the link, not to the parent of the link's target.
    if (component == "..") {
      builder.Up();
      continue;
    }
    struct stat info {};
    // An exact spelling wins over entries that differ in case and saves reading the directory.
    if (stat(builder.Child(component).c_str(), &info) == 0) {
      builder.Down(component);
      continue;
    }
    // Saved at once, since later calls may overwrite errno.
    int stat_error = errno;
    if (stat_error == ENOTDIR || stat_error == ENAMETOOLONG || stat_error == ELOOP) {
      return Failed(DosError::PathNotFound);
    }
    if (stat_error == EACCES) {
      // Nothing on the way can be searched: let the operation itself meet the refusal.
      builder.Down(component);
      continue;
    }
    int list_error = 0;
    std::optional<std::vector<std::string>> entries = ListHostDirectory(builder.Text(), list_error);
    std::optional<std::string> pick;
    if (entries) {
      pick = PickEntry(*entries, component);
    } else if (list_error != EACCES || !last) {
      return Failed(DosError::PathNotFound);
    }
    if (pick) {
      builder.Down(*pick);
    } else if (last && last_may_be_new) {
      // A new file's name is stored as DOS stored it: in upper case.
      builder.Down(UpperAscii(component));
    } else {
      return Failed(DosError::PathNotFound);
    }
  }
  return {{}, builder.Text()};
}

std::optional<std::string> HostPaths::CanonicalRoot(std::uint8_t drive) const {
  if (drive == CurrentDriveIndex) {
    // The host current directory belongs to C:. Outside C:'s directory (a program started from
    // a shell that went elsewhere), or with no C: mapped, it is the root of C: itself.
    char buffer[PATH_MAX];
    if (getcwd(buffer, sizeof buffer) == nullptr) return std::nullopt;
    if (drives_.roots[drive].empty()) return std::string(buffer);
    // getcwd returns a path free of symbolic links, so the root must be canonical too before the
    // two are compared as text.
    std::optional<std::string> root = Canonical(drives_.roots[drive]);
    if (root && !PartsBelow(*root, buffer)) return std::string(buffer);
    return root;
  }
  // The range check must come first, as it guards the index into the roots.
  if (drive >= drives_.roots.size() || drives_.roots[drive].empty()) return std::nullopt;
  return Canonical(drives_.roots[drive]);
}

std::vector<std::string> HostPaths::CurrentDirectoryParts(std::uint8_t drive,
                                                          const std::string& root) const {
  if (drive != CurrentDriveIndex) return {};
  char buffer[PATH_MAX];
  if (getcwd(buffer, sizeof buffer) == nullptr) return {};
  // When the current directory serves as the root itself, this is empty and unrooted names start
  // there.
  return PartsBelow(root, buffer).value_or(std::vector<std::string>{});
}

std::optional<std::string> HostPaths::CurrentDirectory(std::uint8_t drive) const {
  std::optional<std::string> root = CanonicalRoot(drive);
  if (!root) return std::nullopt;
  std::string text;
  for (const std::string& part : CurrentDirectoryParts(drive, *root)) {
    if (!text.empty()) text += '\\';
    text += part;
  }
  return text;
}

std::optional<std::vector<std::string>> PartsBelow(const std::string& root,
                                                   const std::string& path) {
  if (path == root) return std::vector<std::string>{};
  // The closing slash keeps "/srv/cd" from counting as below "/srv/c"; the root "/" already ends
  // in one.
  const std::string inside = root == "/" ? "/" : root + "/";
  if (!path.starts_with(inside)) return std::nullopt;
  std::vector<std::string> parts;
  std::size_t start = inside.size();
  while (start < path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

}  // namespace platform
