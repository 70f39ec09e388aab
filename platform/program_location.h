#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class DosFiles;

// The DOS name of a host directory, with a closing backslash: its name on the drive that holds
// it, else on a drive letter of its own (DosFiles::DosFolderName); empty when it has none.
std::string DosFormOfHostDirectory(DosFiles& files, const std::filesystem::path& directory);

// The DOS name of a file named on a host command line: the name as it is when it holds no "/"
// (a DOS name on the current drive: "PLANTA.PNL", "A:\\X.PNL"), otherwise the DOS form of its
// folder (relative names from the current host directory) followed by its last component; the
// name as it is when its folder has no DOS name.
std::string DosFormOfHostFile(DosFiles& files, std::string_view host_name);

// The directory the running program's file lies in, links followed, in DOS form; empty when
// the host does not say.
std::string RunningProgramDirectory(DosFiles& files);

// When `dos_name` names a host symbolic link, the directory of the file it finally leads to,
// in DOS form; nullopt for any other file or none.
std::optional<std::string> LinkTargetDirectory(DosFiles& files, std::string_view dos_name);

}  // namespace platform
