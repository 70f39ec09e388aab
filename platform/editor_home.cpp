#include "platform/editor_home.h"

#include <cstdlib>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "platform/ascii_case.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The names the editor is installed under, looked for as they are spelled before any folder is
// read for another spelling.
constexpr std::string_view ExactEditorNames[] = {"mik2d", "mik2d.exe", "MIK2D", "MIK2D.EXE"};
// The names matched in any case when no folder holds an exact one.
constexpr std::string_view EditorNames[] = {"mik2d", "mik2d.exe"};

// The editor's home when `program` in `folder` is a regular file: the folder, or where its link
// leads.
std::optional<fs::path> HomeOf(const fs::path& folder, const fs::path& program) {
  std::error_code error;
  if (!fs::is_regular_file(program, error)) return std::nullopt;
  if (!fs::is_symlink(program, error)) return folder;
  const fs::path target = fs::canonical(program, error);
  if (error) return std::nullopt;
  return target.parent_path();
}

std::optional<fs::path> ExactHomeThrough(const fs::path& folder) {
  for (std::string_view name : ExactEditorNames) {
    if (std::optional<fs::path> home = HomeOf(folder, folder / name)) return home;
  }
  return std::nullopt;
}

// The editor's home when `folder` holds it in another spelling: the folder read once for both
// names, mik2d preferred.
std::optional<fs::path> AnyCaseHomeThrough(const fs::path& folder) {
  std::optional<fs::path> found[std::size(EditorNames)];
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = AsciiLower(entry->path().filename().string());
    for (std::size_t i = 0; i < std::size(EditorNames); ++i) {
      if (name == EditorNames[i] && !found[i]) found[i] = entry->path();
    }
  }
  for (const std::optional<fs::path>& program : found) {
    if (!program) continue;
    if (std::optional<fs::path> home = HomeOf(folder, *program)) return home;
  }
  return std::nullopt;
}

}  // namespace

std::optional<fs::path> EditorHomeFolder(std::string_view path_list, const fs::path& current,
                                         const fs::path& own_folder) {
  std::vector<fs::path> folders;
  while (true) {
    const std::size_t colon = path_list.find(':');
    const std::string_view folder = path_list.substr(0, colon);
    if (!folder.empty()) folders.emplace_back(folder);
    if (colon == std::string_view::npos) break;
    path_list.remove_prefix(colon + 1);
  }
  folders.push_back(current);
  if (!own_folder.empty()) {
    folders.push_back(own_folder);
    folders.push_back(own_folder.parent_path() / "lib" / "mik2d");
  }
  // The exact names in every folder first: a long PATH costs a few lookups per folder, and a
  // folder is read for another spelling only when no folder has them.
  for (const fs::path& folder : folders) {
    if (std::optional<fs::path> home = ExactHomeThrough(folder)) return home;
  }
  for (const fs::path& folder : folders) {
    if (std::optional<fs::path> home = AnyCaseHomeThrough(folder)) return home;
  }
  return std::nullopt;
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

namespace {

// The mik2d folder under the base folder `variable` names, else under `fallback` in the home.
fs::path UserFolder(const char* variable, const fs::path& fallback) {
  const char* base = std::getenv(variable);
  if (base != nullptr && fs::path(base).is_absolute()) return fs::path(base) / "mik2d";
  const char* home = std::getenv("HOME");
  if (home == nullptr || !fs::path(home).is_absolute()) return {};
  return fs::path(home) / fallback / "mik2d";
}

}  // namespace

fs::path UserConfigurationFolder() { return UserFolder("XDG_CONFIG_HOME", ".config"); }

fs::path UserStateFolder() { return UserFolder("XDG_STATE_HOME", fs::path(".local") / "state"); }

}  // namespace platform
