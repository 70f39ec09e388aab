#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace data {

// Reads a whole file; a name ending in ".gz" is decompressed by the host's `gzip -dc` through a
// pipe. Returns nothing and fills `error` with a readable reason when the file cannot be read,
// is not valid gzip, or holds more than `max_bytes`.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path,
                                                       std::size_t max_bytes, std::string& error);

}  // namespace data
