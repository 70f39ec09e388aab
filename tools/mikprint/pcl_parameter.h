#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The parameterized commands of PCL: ESC, a parameter character (! to /), a group character
// (` to ~), then one or more value and parameter pairs, "ESC*t300R" or "ESC*r0a1A"; a parameter
// character in lower case joins the next pair to the same group, one in upper case ends the
// command.
namespace tools::mikprint {

struct PclParameter {
  char prefix = 0;         // the parameter character: '*' in ESC*t300R
  char group = 0;          // the group character: 't'
  char parameter = 0;      // the parameter character in upper case: 'R'
  std::int64_t value = 0;  // the value's whole part, sign applied, bounded to +-999999999
  bool sign = false;       // the value was written with a sign: a move relative to the cursor
  bool last = false;       // the parameter ended the command
  std::size_t end = 0;     // the offset just past the parameter character
};

// True when `at` holds ESC followed by a parameter and a group character.
bool StartsPclCommand(std::span<const std::uint8_t> bytes, std::size_t at);

// Reads one value and parameter pair of a command whose prefix and group are given, from `at`
// (just past the group character or past the previous pair). Empty when the bytes end first or
// a byte that belongs to no value or parameter stands there.
std::optional<PclParameter> ReadPclParameter(std::span<const std::uint8_t> bytes, std::size_t at,
                                             char prefix, char group);

}  // namespace tools::mikprint
