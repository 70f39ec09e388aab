#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/dos_error.h"

namespace platform {
class DosFiles;
}

namespace editor::files {

struct AreaRead {
  platform::DosError open_error = platform::DosError::None;  // the file could not be opened
  platform::DosError read_error = platform::DosError::None;  // a read failed part way
  std::size_t bytes = 0;                                     // bytes placed in the area
  bool too_long = false;  // the file holds more than the area: the rest was not read
  bool opened() const { return open_error == platform::DosError::None; }
};

// Reads the file `dos_name` whole into `area`, 512 bytes at a time, never past the area's end,
// and closes it. Messages are the caller's.
AreaRead ReadFileIntoArea(platform::DosFiles& files, std::string_view dos_name,
                          std::span<std::uint8_t> area);

// The same for a file the caller has opened (and closes).
AreaRead ReadOpenFileIntoArea(platform::DosFiles& files, std::uint16_t handle,
                              std::span<std::uint8_t> area);

}  // namespace editor::files
