#include "editor/program/home_directory.h"

#include <sys/stat.h>

#include <vector>

#include "platform/dos_files.h"
#include "platform/program_location.h"

namespace editor::program {
namespace {

constexpr std::string_view ProgramName = "MIK2D.EXE";
// The host name of the program, which MIK2D.EXE stands for.
constexpr std::string_view HostProgramName = "MIK2D";

// The names the program is installed under, looked for as they are spelled before any
// directory is read for another spelling: the host program (executable) and its DOS name.
struct ExactName {
  std::string_view name;
  bool executable;
};
constexpr ExactName ExactNames[] = {
    {"mik2d", true}, {"MIK2D.EXE", false}, {"mik2d.exe", false}, {"MIK2D", true}};

enum class AfterMismatch {
  NextByte,     // matching starts again at the byte after the one that failed
  RetryFailed,  // the byte that failed is tried again as a first character
};

// The offset just past the first match of `name` in `environment`.
std::optional<std::size_t> FindName(std::span<const std::uint8_t> environment,
                                    std::string_view name, AfterMismatch rule) {
  std::size_t matched = 0;
  for (std::size_t at = 0; at < environment.size(); ++at) {
    if (environment[at] == static_cast<std::uint8_t>(name[matched])) {
      if (++matched == name.size()) return at + 1;
      continue;
    }
    const bool partial = matched > 0;
    matched = 0;
    if (partial && rule == AfterMismatch::RetryFailed &&
        environment[at] == static_cast<std::uint8_t>(name[0])) {
      matched = 1;
    }
  }
  return std::nullopt;
}

std::string ValueAt(std::span<const std::uint8_t> environment, std::size_t at,
                    std::size_t max_chars) {
  std::string value;
  while (at < environment.size() && environment[at] != 0 && value.size() < max_chars) {
    value.push_back(static_cast<char>(environment[at++]));
  }
  return value;
}

std::string WithBackslash(std::string directory) {
  if (directory.empty() || directory.back() != '\\') directory.push_back('\\');
  return directory;
}

// The home for the program found as `name` in `directory` (closing backslash). A host link to
// the program (an installed bin/mik2d) stands for the program where it really lies, with its
// files beside it: the home is then the directory of the link's target.
std::string HomeThrough(platform::DosFiles& files, const std::string& directory,
                        std::string_view name) {
  std::optional<std::string> target =
      platform::LinkTargetDirectory(files, directory + std::string(name));
  if (target && target->size() <= HostPathMaxChars) return *target;
  return directory;
}

// The home when `directory` holds the program under one of the names it is installed under,
// spelled exactly so: a few lookups, the directory itself never read.
std::optional<std::string> ExactProgramDirectory(platform::DosFiles& files,
                                                 const std::string& directory) {
  const std::optional<std::string> host = files.HostPath(directory);
  if (!host) return std::nullopt;
  for (const ExactName& exact : ExactNames) {
    struct stat info {};
    const std::string path = *host + "/" + std::string(exact.name);
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    if (exact.executable && (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) == 0) continue;
    return HomeThrough(files, directory, exact.name);
  }
  return std::nullopt;
}

// The home when MIK2D.EXE lies in `directory` in any spelling, as DOS finds it: one reading of
// the directory.
std::optional<std::string> ProgramDirectory(platform::DosFiles& files,
                                            const std::string& directory) {
  if (files.FindFirst(directory + std::string(ProgramName), platform::attribute::Archive) !=
      platform::DosError::None) {
    return std::nullopt;
  }
  for (std::string_view name : {ProgramName, HostProgramName}) {
    std::string home = HomeThrough(files, directory, name);
    if (home != directory) return home;
  }
  return directory;
}

}  // namespace

std::optional<std::string> PathValue(std::span<const std::uint8_t> environment) {
  std::optional<std::size_t> at = FindName(environment, "PATH=", AfterMismatch::NextByte);
  if (!at) return std::nullopt;
  return ValueAt(environment, *at, environment.size());
}

std::optional<std::string> ComspecValue(std::span<const std::uint8_t> environment) {
  std::optional<std::size_t> at = FindName(environment, "COMSPEC=", AfterMismatch::RetryFailed);
  if (!at) return std::nullopt;
  return ValueAt(environment, *at, HostPathMaxChars);
}

std::string FindHomeDirectory(platform::DosFiles& files, std::string_view path_list,
                              std::string_view running_program_directory) {
  std::vector<std::string> directories;
  std::size_t start = 0;
  while (start < path_list.size()) {
    std::size_t end = path_list.find(';', start);
    if (end == std::string_view::npos) end = path_list.size();
    directories.push_back(WithBackslash(
        std::string(path_list.substr(start, std::min(end - start, HostPathMaxChars)))));
    start = end + 1;
  }
  platform::DosResult<std::string> current = files.CurrentDirectory(0);
  if (current.ok()) {
    directories.push_back(WithBackslash(
        std::string(1, static_cast<char>('A' + files.CurrentDrive())) + ":\\" + current.value));
  }
  // Started by its path ("build/bin/mik2d") from another directory.
  if (!running_program_directory.empty()) {
    directories.push_back(WithBackslash(std::string(running_program_directory)));
  }
  // The names as installed in every directory first, so that a long PATH costs a few lookups
  // per directory; each directory is read for another spelling only when no directory has them.
  for (const std::string& directory : directories) {
    if (auto found = ExactProgramDirectory(files, directory)) return *found;
  }
  for (const std::string& directory : directories) {
    if (auto found = ProgramDirectory(files, directory)) return *found;
  }
  return {};
}

}  // namespace editor::program
