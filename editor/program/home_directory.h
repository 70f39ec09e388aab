#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {
class DosFiles;
}

// Where the editor finds its home directory and the DOS shell: the PATH and COMSPEC strings of
// the DOS environment block.
namespace editor::program {

// Host directories and programs have longer names than DOS's 24 and 30 characters; these
// bounds take any sensible host path and still keep every field bounded.
constexpr std::size_t HostPathMaxChars = 255;

// The value of PATH: the text after the first "PATH=" in the environment up to its NUL, or
// nullopt when there is none. A partial match that fails starts again at the byte after the
// one that failed.
std::optional<std::string> PathValue(std::span<const std::uint8_t> environment);

// The value of COMSPEC after the first "COMSPEC=", at most HostPathMaxChars characters; a
// failed partial match tries the failing byte again as a first character.
std::optional<std::string> ComspecValue(std::span<const std::uint8_t> environment);

// The home directory prefix, with a closing backslash: the first of the elements of `path_list`
// (";"-separated, each at most HostPathMaxChars characters), the current drive's current
// directory and `running_program_directory` (DOS form) that holds the program under a name it
// is installed under, spelled exactly so (the host program mik2d, executable, or MIK2D.EXE,
// either case); when none does, the first where `files` finds MIK2D.EXE with the archive
// attribute, any spelling; else empty. Where the program found is a host link, the directory of
// its target is the prefix. The disk transfer address must point at room for a find result.
std::string FindHomeDirectory(platform::DosFiles& files, std::string_view path_list,
                              std::string_view running_program_directory);

}  // namespace editor::program
