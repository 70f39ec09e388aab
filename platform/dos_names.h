#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The pure half of DOS names: splitting a name into drive and components, the 8.3 form,
// wildcard matching and the case-insensitive choice among host directory entries.
namespace platform {

// A DOS name taken apart. Components are as typed (".", ".." and all), in order.
struct DosPath {
  std::optional<std::uint8_t> drive;  // 0 = A:, 2 = C:; nullopt when the name has no drive letter
  bool rooted = false;                // the path starts with "\" or "/"
  std::vector<std::string> components;
};

// Splits a DOS name. The name ends at its first NUL; trailing blanks are dropped, as DOS drops
// them; "\" and "/" both separate; empty components (doubled separators) vanish.
DosPath ParseDosPath(std::string_view name);

// Whether one component of a DOS path is a name DOS accepts: not empty, no control characters,
// no blanks and none of * ? < > | " + , ; = [ ] :, a base before any dot; "." and ".." are
// accepted.
bool IsDosComponent(std::string_view component);

// ASCII upper case; bytes outside a..z are kept.
std::string UpperAscii(std::string_view text);

// Whether a host file name fits 8.3: a name part of 1 to 8 characters, at most one dot
// followed by 1 to 3 characters, and only printable ASCII that DOS allows in names.
bool FitsEightThree(std::string_view host_name);

// An 8.3 name or search pattern in the 11-byte blank-padded form of the directory and the FCB:
// name part in bytes 0..7, extension in 8..10. In patterns "?" matches any byte.
using FcbForm = std::array<char, 11>;

// The FCB form of a search pattern, upper-cased: "*" fills the rest of its part with "?",
// characters after it in that part are ignored, a part longer than its field is cut. Nullopt
// for a pattern with more than one dot.
std::optional<FcbForm> PatternToFcbForm(std::string_view pattern);

// Whether an 8.3 name (as FitsEightThree accepts) matches a pattern in FCB form. Comparing the
// padded forms gives DOS's rules: "?" also matches the blank padding, so "A?" matches "A", and
// "*.*" matches names without extension.
bool MatchesPattern(const FcbForm& pattern, std::string_view name);

// The entry of a directory that a typed component names: the entry equal to it, else among
// those equal to it ignoring ASCII case the first in byte order. Nullopt when none is.
std::optional<std::string> PickEntry(std::span<const std::string> entries, std::string_view wanted);

// The DOS name held in an FCB's 11 name bytes ("NAME    EXT" gives "NAME.EXT", a blank
// extension gives "NAME"). Nullopt for a blank name part, wildcards or characters DOS refuses.
std::optional<std::string> NameFromFcbField(std::span<const std::uint8_t, 11> field);

}  // namespace platform
