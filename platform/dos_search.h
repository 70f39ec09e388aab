#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"
#include "platform/dos_records.h"

// The listing behind find first / find next: the entries of one host directory that a DOS
// search pattern and attribute select, as DOS would report them.
namespace platform {

struct FoundEntry {
  std::string name;  // upper-case 8.3 name
  std::uint8_t attribute = 0;
  std::uint32_t size = 0;  // held at FFFFFFFFh for larger files
  DosStamp stamp;
};

struct Listing {
  DosError error = DosError::None;  // FileNotFound when nothing matches, PathNotFound when the
                                    // directory cannot be read
  std::vector<FoundEntry> entries;
};

// Lists the host directory's entries whose names fit 8.3 and match `pattern`, sorted by name.
// Regular files always match; directories only when `search_attribute` has the directory bit;
// other kinds of entry never. Names that differ only in case are listed once, for the entry a
// lookup of the upper-case name opens. A pattern without wildcards that ends in ".EXE" or
// ".COM" also finds an executable file of the bare name, as program start does, reported under
// the pattern's name.
Listing ListMatches(const std::string& directory, std::string_view pattern,
                    std::uint8_t search_attribute);

}  // namespace platform
