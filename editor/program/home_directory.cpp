#include "editor/program/home_directory.h"

#include "platform/dos_files.h"
#include "platform/program_location.h"

namespace editor::program {
namespace {

constexpr std::string_view ProgramName = "MIK2D.EXE";
// The host name of the program, which MIK2D.EXE stands for.
constexpr std::string_view HostProgramName = "MIK2D";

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

// The directory with its closing backslash when MIK2D.EXE lies in it. A host link to the program
// (an installed bin/mik2d) stands for the program where it really lies, with its files beside
// it: the home is then the directory of the link's target.
std::optional<std::string> ProgramDirectory(platform::DosFiles& files, std::string directory) {
  if (directory.empty() || directory.back() != '\\') directory.push_back('\\');
  if (files.FindFirst(directory + std::string(ProgramName), platform::attribute::Archive) !=
      platform::DosError::None) {
    return std::nullopt;
  }
  for (std::string_view name : {ProgramName, HostProgramName}) {
    std::optional<std::string> target =
        platform::LinkTargetDirectory(files, directory + std::string(name));
    if (target && target->size() <= HostPathMaxChars) return target;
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
  std::size_t start = 0;
  while (start < path_list.size()) {
    std::size_t end = path_list.find(';', start);
    if (end == std::string_view::npos) end = path_list.size();
    std::string element(path_list.substr(start, std::min(end - start, HostPathMaxChars)));
    if (auto found = ProgramDirectory(files, element)) return *found;
    start = end + 1;
  }
  platform::DosResult<std::string> current = files.CurrentDirectory(0);
  if (current.ok()) {
    std::string directory =
        std::string(1, static_cast<char>('A' + files.CurrentDrive())) + ":\\" + current.value;
    if (auto found = ProgramDirectory(files, directory)) return *found;
  }
  // Started by its path ("build/bin/mik2d") from another directory.
  if (running_program_directory.empty()) return {};
  return ProgramDirectory(files, std::string(running_program_directory)).value_or("");
}

}  // namespace editor::program
