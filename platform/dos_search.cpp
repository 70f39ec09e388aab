/*
 * Turns one host directory into the sorted entries that a DOS search reports. ListMatches reads
 * the names, keeps those that fit 8.3 and match the pattern, and has EntryFor stat each one for
 * its attribute, size and stamp. Sorting then brings names equal but for case together so that one
 * of them is kept. Only when this leaves nothing is the pattern tried as a program stored without
 * its extension. Nothing is kept between calls.
 */
#include "platform/dos_search.h"

#include <sys/stat.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/dos_files.h"
#include "platform/dos_names.h"
#include "platform/host_paths.h"

namespace platform {
namespace {

// The listing's position travels in a word of the find result.
constexpr std::size_t MaxEntries = std::numeric_limits<std::uint16_t>::max();
constexpr mode_t AnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t AnyExecute = S_IXUSR | S_IXGRP | S_IXOTH;

// Keeps the host spelling beside the upper-cased entry, because the sort needs it to choose among
// names that differ only in case.
struct Candidate {
  std::string host_name;
  FoundEntry entry;
};

// Uses stat, so a symbolic link is reported as what it points to, and a dangling link or a file
// deleted since the listing is dropped without an error.
std::optional<FoundEntry> EntryFor(const std::string& path, std::string name,
                                   std::uint8_t search_attribute) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return std::nullopt;
  FoundEntry entry;
  entry.name = std::move(name);
  entry.stamp = DosStampOf(info.st_mtime);
  if (S_ISDIR(info.st_mode)) {
    if ((search_attribute & attribute::Directory) == 0) return std::nullopt;
    entry.attribute = attribute::Directory;
    return entry;
  }
  if (!S_ISREG(info.st_mode)) return std::nullopt;
  entry.attribute = attribute::Archive;
  // Read-only means that nobody may write: mode 0444 gets the bit, 0644 does not.
  if ((info.st_mode & AnyWrite) == 0) entry.attribute |= attribute::ReadOnly;
  // The limit is applied in 64 bits before narrowing; a plain cast would show a 5 GiB file as 1
  // GiB.
  entry.size = static_cast<std::uint32_t>(std::min<std::uint64_t>(
      static_cast<std::uint64_t>(info.st_size), std::numeric_limits<std::uint32_t>::max()));
  return entry;
}

std::string Child(const std::string& directory, const std::string& name) {
  return directory.ends_with('/') ? directory + name : directory + "/" + name;
}

// MIK2D.EXE stands for the host program mik2d when no file of the full name exists.
std::optional<FoundEntry> ProgramWithoutExtension(const std::string& directory,
                                                  std::span<const std::string> names,
                                                  std::string_view pattern) {
  if (pattern.find_first_of("*?") != std::string_view::npos) return std::nullopt;
  std::string upper = UpperAscii(pattern);
  if (!upper.ends_with(".EXE") && !upper.ends_with(".COM")) return std::nullopt;
  if (!FitsEightThree(upper)) return std::nullopt;
  // Both extensions take four characters with the dot, so "MIK2D.EXE" leaves "MIK2D", which
  // PickEntry can match to mik2d. The 8.3 check above ensures that the rest is not empty.
  std::optional<std::string> host = PickEntry(names, pattern.substr(0, pattern.size() - 4));
  if (!host) return std::nullopt;
  std::string path = Child(directory, *host);
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
      (info.st_mode & AnyExecute) == 0) {
    return std::nullopt;
  }
  // Attribute 0 is enough here, since the path is known to be a regular file and the search
  // attribute only filters directories.
  return EntryFor(path, upper, 0);
}

}  // namespace

Listing ListMatches(const std::string& directory, std::string_view pattern,
                    std::uint8_t search_attribute) {
  int error_number = 0;
  std::optional<std::vector<std::string>> names = ListHostDirectory(directory, error_number);
  if (!names) return {DosError::PathNotFound, {}};
  std::optional<FcbForm> form = PatternToFcbForm(pattern);
  if (!form) return {DosError::FileNotFound, {}};

  std::vector<Candidate> candidates;
  for (const std::string& host_name : *names) {
    if (!FitsEightThree(host_name) || !MatchesPattern(*form, host_name)) continue;
    std::optional<FoundEntry> entry =
        EntryFor(Child(directory, host_name), UpperAscii(host_name), search_attribute);
    if (entry) candidates.push_back({host_name, std::move(*entry)});
  }
  // Among names equal but for case, the one spelled in capitals comes first, then byte order,
  // which is the entry PickEntry chooses for the upper-case name.
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    if (a.entry.name != b.entry.name) return a.entry.name < b.entry.name;
    bool a_exact = a.host_name == a.entry.name;
    bool b_exact = b.host_name == b.entry.name;
    if (a_exact != b_exact) return a_exact;
    return a.host_name < b.host_name;
  });

  Listing listing;
  for (Candidate& candidate : candidates) {
    if (listing.entries.size() == MaxEntries) break;
    // Comparing with the last entry alone finds every duplicate because the sort made equal names
    // neighbours: README, Readme and readme give one README, taken from the first.
    if (!listing.entries.empty() && listing.entries.back().name == candidate.entry.name) continue;
    listing.entries.push_back(std::move(candidate.entry));
  }
  if (listing.entries.empty()) {
    if (std::optional<FoundEntry> program = ProgramWithoutExtension(directory, *names, pattern)) {
      listing.entries.push_back(std::move(*program));
    }
  }
  if (listing.entries.empty()) listing.error = DosError::FileNotFound;
  return listing;
}

}  // namespace platform
