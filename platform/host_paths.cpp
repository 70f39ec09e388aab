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

// A host path being built component by component. ".." is applied to the text, as DOS does,
// so that an absolute path stays free of ".." components.
class PathBuilder {
 public:
  static PathBuilder Absolute(const std::string& canonical) {
    PathBuilder builder;
    builder.absolute_ = true;
    std::size_t start = 1;
    while (start < canonical.size()) {
      std::size_t end = canonical.find('/', start);
      if (end == std::string::npos) end = canonical.size();
      if (end > start) builder.parts_.push_back(canonical.substr(start, end - start));
      start = end + 1;
    }
    return builder;
  }
  static PathBuilder Relative() { return PathBuilder{}; }

  void Down(const std::string& name) { parts_.push_back(name); }
  void Up() {
    if (!parts_.empty() && parts_.back() != "..") {
      parts_.pop_back();
    } else if (!absolute_) {
      parts_.push_back("..");
    }
  }
  std::string Text() const {
    if (parts_.empty()) return absolute_ ? "/" : ".";
    std::string text;
    for (const std::string& part : parts_) {
      if (absolute_ || !text.empty()) text += '/';
      text += part;
    }
    return text;
  }
  std::string Child(const std::string& name) const {
    if (parts_.empty()) return absolute_ ? "/" + name : name;
    return Text() + "/" + name;
  }

 private:
  bool absolute_ = false;
  std::vector<std::string> parts_;
};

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
  std::sort(names.begin(), names.end());
  return names;
}

HostLookup HostPaths::Resolve(const DosPath& path) const { return Walk(path, true); }

HostLookup HostPaths::ResolveDirectory(const DosPath& path) const { return Walk(path, false); }

HostLookup HostPaths::Walk(const DosPath& path, bool last_may_be_new) const {
  PathBuilder builder = PathBuilder::Relative();
  if (path.drive) {
    const std::string& root = drives_.roots[*path.drive];
    std::optional<std::string> canonical = root.empty() ? std::nullopt : Canonical(root);
    if (!canonical) return {{DosError::DriveNotReady, CriticalKind::DriveNotReady}};
    // The current drive's current directory is the host one; other drives stay at their root.
    if (path.rooted || *path.drive != CurrentDriveIndex)
      builder = PathBuilder::Absolute(*canonical);
  } else if (path.rooted) {
    builder = PathBuilder::Absolute("/");
  }

  for (std::size_t i = 0; i < path.components.size(); ++i) {
    const std::string& component = path.components[i];
    bool last = i + 1 == path.components.size();
    if (component == ".") continue;
    if (component == "..") {
      builder.Up();
      continue;
    }
    struct stat info {};
    if (stat(builder.Child(component).c_str(), &info) == 0) {
      builder.Down(component);
      continue;
    }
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
      builder.Down(component);
    } else {
      return Failed(DosError::PathNotFound);
    }
  }
  return {{}, builder.Text()};
}

std::optional<std::string> HostPaths::CurrentDirectory(std::uint8_t drive) const {
  if (drive >= drives_.roots.size() || drives_.roots[drive].empty()) return std::nullopt;
  std::optional<std::string> root = Canonical(drives_.roots[drive]);
  if (!root) return std::nullopt;
  if (drive != CurrentDriveIndex) return std::string{};

  char buffer[PATH_MAX];
  if (getcwd(buffer, sizeof buffer) == nullptr) return std::nullopt;
  std::string host(buffer);
  std::string inside = *root == "/" ? "/" : *root + "/";
  std::string relative;
  if (host == *root) {
    return std::string{};
  } else if (host.starts_with(inside)) {
    relative = host.substr(inside.size());
  } else {
    std::size_t levels = std::count(root->begin(), root->end(), '/');
    for (std::size_t i = 0; i < levels; ++i) relative += i == 0 ? ".." : "\\..";
    if (host.size() > 1) {
      if (levels > 0) relative += '\\';
      relative.append(host, 1);
    }
  }
  std::replace(relative.begin(), relative.end(), '/', '\\');
  return relative;
}

}  // namespace platform
