#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace capture {

// The shell started when COMSPEC names none.
constexpr std::string_view DefaultShellPath = "C:\\COMMAND.COM";

// Host shells have longer paths than DOS's 30 characters; this bound takes any sensible one.
constexpr std::size_t ShellPathMaxChars = 255;

// The shell to start: the value of the COMSPEC string of a DOS environment block (NAME=value
// strings ended by NULs, an empty string after the last). A COMSPEC that is empty, longer than
// ShellPathMaxChars or cut off by the end of `environment` is not taken: then, as without one,
// DefaultShellPath.
std::string ShellPathOf(std::span<const std::uint8_t> environment);

}  // namespace capture
