#include "platform/editor_home.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The entry of `folder` named `name` without regard to case.
std::optional<fs::path> FindInFolder(const fs::path& folder, std::string_view name) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (Lower(entry->path().filename().string()) == name) return entry->path();
  }
  return std::nullopt;
}

// The editor's home when `folder` holds mik2d: the folder, or where its link leads.
std::optional<fs::path> HomeThrough(const fs::path& folder) {
  for (std::string_view name : {"mik2d", "mik2d.exe"}) {
    const std::optional<fs::path> found = FindInFolder(folder, name);
    std::error_code error;
    if (!found || !fs::is_regular_file(*found, error)) continue;
    if (!fs::is_symlink(*found, error)) return folder;
    const fs::path target = fs::canonical(*found, error);
    if (!error) return target.parent_path();
  }
  return std::nullopt;
}

}  // namespace

std::optional<fs::path> EditorHomeFolder(std::string_view path_list, const fs::path& current,
                                         const fs::path& own_folder) {
  while (true) {
    const std::size_t colon = path_list.find(':');
    const std::string_view folder = path_list.substr(0, colon);
    if (!folder.empty()) {
      if (std::optional<fs::path> home = HomeThrough(fs::path(folder))) return home;
    }
    if (colon == std::string_view::npos) break;
    path_list.remove_prefix(colon + 1);
  }
  if (std::optional<fs::path> home = HomeThrough(current)) return home;
  if (own_folder.empty()) return std::nullopt;
  if (std::optional<fs::path> home = HomeThrough(own_folder)) return home;
  return HomeThrough(own_folder.parent_path() / "lib" / "mik2d");
}

std::optional<fs::path> RunningEditorHomeFolder() {
  const char* path = std::getenv("PATH");
  std::error_code error;
  return EditorHomeFolder(path ? path : "", fs::current_path(error), RunningProgramFolder());
}

fs::path RunningProgramFolder() {
  std::error_code error;
  // The kernel gives the program's file with every link resolved.
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : program.parent_path();
}

fs::path UserConfigurationFolder() {
  const char* config_home = std::getenv("XDG_CONFIG_HOME");
  if (config_home != nullptr && fs::path(config_home).is_absolute()) {
    return fs::path(config_home) / "mik2d";
  }
  const char* home = std::getenv("HOME");
  if (home == nullptr || !fs::path(home).is_absolute()) return {};
  return fs::path(home) / ".config" / "mik2d";
}

}  // namespace platform
