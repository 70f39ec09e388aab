#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

// Whole host files for the machine's dumps and the command-line tools, outside the DOS file
// services: read with a bound on their size, written so that no half-written file is ever left
// under the target name.
namespace platform {

enum class IfExists { Refuse, Replace };

// Reads the first `max_bytes` of `path` (all of it when shorter) into `bytes`; anything but a
// regular file is refused without waiting on it. Returns an empty
// string on success, otherwise a message that names the path.
std::string ReadHostFile(const std::filesystem::path& path, std::size_t max_bytes,
                         std::vector<std::uint8_t>& bytes);

// Writes `bytes` as the whole file `path`: into a new file beside it, flushed to the disk, then
// renamed to `path`. With IfExists::Refuse an existing `path` is left alone and reported.
// Returns an empty string on success, otherwise a message that names the path; on failure no
// temporary file stays behind.
std::string WriteHostFileAtomically(const std::filesystem::path& path,
                                    std::span<const std::uint8_t> bytes, IfExists if_exists);

}  // namespace platform
