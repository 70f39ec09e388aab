#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class DosFiles;

// The DOS form of an absolute host directory, with a closing backslash: "/usr/lib/mik2d" gives
// "\usr\lib\mik2d\", a name without a drive that names that host directory itself.
std::string DosFormOfHostDirectory(const std::filesystem::path& directory);

// The directory the running program's file lies in, links followed, in DOS form; empty when
// the host does not say.
std::string RunningProgramDirectory();

// When `dos_name` names a host symbolic link, the directory of the file it finally leads to,
// in DOS form; nullopt for any other file or none.
std::optional<std::string> LinkTargetDirectory(const DosFiles& files, std::string_view dos_name);

}  // namespace platform
