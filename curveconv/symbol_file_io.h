#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/dos_files.h"

// Reading the old symbol file and putting the converted one in its place.
namespace curveconv {

enum class ReadOutcome {
  Read,      // the whole file is in the area
  NotFound,  // the file cannot be opened
  TooLarge,  // the file holds more than `max_bytes`
  Failed,    // the read itself failed
};

struct FileRead {
  ReadOutcome outcome = ReadOutcome::NotFound;
  std::size_t bytes = 0;
};

// Reads the whole file into `area` through the DOS handle services. `area` must have room for
// at least one byte more than `max_bytes`, so that a longer file shows.
FileRead ReadSymbolFile(platform::DosFiles& files, std::string_view dos_name,
                        std::span<std::uint8_t> area, std::size_t max_bytes);

// Replaces the file's contents with `bytes`. The new contents go into a temporary file beside
// it, which is renamed over the old one only once it is complete, so a failure at any point
// leaves the old file as it was. A read-only file is refused, as DOS refuses to delete it.
// Returns false when the file could not be written.
bool ReplaceSymbolFile(platform::DosFiles& files, std::string_view dos_name,
                       std::span<const std::uint8_t> bytes);

}  // namespace curveconv
