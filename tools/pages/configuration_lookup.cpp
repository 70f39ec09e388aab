/*
 * Turns lists of folders into a configuration area, and an area into print parameters. Loading
 * tries the folders in order, passes over those without a readable, usable file, and ends at the
 * built-in area, so a caller gets an area whatever the folders hold. The lookups by name first
 * settle on a record number, and ConfigurationAt then builds the result from that record.
 */
#include "tools/pages/configuration_lookup.h"

#include <algorithm>
#include <iterator>
#include <system_error>
#include <vector>

#include "formats/configuration_records.h"
#include "platform/ascii_case.h"
#include "platform/editor_home.h"
#include "platform/host_file.h"

namespace tools::pages {
namespace {

namespace fs = std::filesystem;
using formats::ConfigurationArea;

// The entry of `folder` named `name` without regard to case.
std::optional<fs::path> FindInFolder(const fs::path& folder, std::string_view name) {
  // With the error code overloads, a folder that is missing or cannot be read ends the loop and
  // counts as having no match.
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    // Only the entry's side is lowered, so `name` must already be in lower case.
    if (platform::AsciiLower(entry->path().filename().string()) == name) return entry->path();
  }
  return std::nullopt;
}

std::string Trimmed(const formats::ConfigurationName& name) {
  std::string text(name.begin(), name.end());
  // For "DUPLA   " the last non-space is at 4, so erasing starts at 5. An all-blank name gives
  // npos, which wraps to 0 and leaves an empty string.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The area of the first of `folders` whose MIK.CNF holds a usable one.
std::optional<LoadedConfigurations> FirstUsableConfigurations(std::span<const fs::path> folders) {
  for (const fs::path& folder : folders) {
    const std::optional<fs::path> file = FindInFolder(folder, "mik.cnf");
    if (!file) continue;
    std::vector<std::uint8_t> bytes;
    if (!platform::ReadHostFile(*file, formats::ConfigurationAreaBytes, bytes).empty()) {
      continue;
    }
    // As the editor loads it: a short file leaves the rest of the built-in image in place.
    ConfigurationArea area = formats::BuiltInConfigurationArea();
    std::copy(bytes.begin(), bytes.end(), area.begin());
    if (formats::IsUsableConfigurationArea(area)) {
      return LoadedConfigurations{area, file->string()};
    }
  }
  return std::nullopt;
}

LoadedConfigurations BuiltInConfigurations() {
  return {formats::BuiltInConfigurationArea(), "the built-in configuration"};
}

}  // namespace

LoadedConfigurations LoadConfigurations(std::span<const fs::path> folders) {
  return FirstUsableConfigurations(folders).value_or(BuiltInConfigurations());
}

LoadedConfigurations LoadEditorConfigurations(std::vector<fs::path> folders) {
  // Added last, so a usable file in one of the caller's folders wins over the user's own.
  folders.push_back(platform::UserConfigurationFolder());
  if (std::optional<LoadedConfigurations> loaded = FirstUsableConfigurations(folders)) {
    return *loaded;
  }
  // Finding the editor's home may read every folder of PATH: done only when no earlier folder
  // has a usable file.
  const std::optional<fs::path> home = platform::RunningEditorHomeFolder();
  if (!home) return BuiltInConfigurations();
  return LoadConfigurations(std::span<const fs::path>(&*home, 1));
}

NamedConfiguration ConfigurationAt(const ConfigurationArea& area, int number, int mx, int my) {
  using namespace formats;
  NamedConfiguration configuration;
  configuration.name = Trimmed(RecordName(area, number));
  configuration.laser = IsLaserConfiguration(configuration.name);
  PrintParameters& parameters = configuration.parameters;
  // Kept in eight bits: 256 would become 0. Both are set before ParseRecordFields, which works on
  // parameters that already hold them.
  parameters.mx = static_cast<std::uint8_t>(mx);
  parameters.my = static_cast<std::uint8_t>(my);
  ParseRecordFields(RecordFields(area, number), parameters);
  return configuration;
}

std::optional<NamedConfiguration> FindNamedConfiguration(const ConfigurationArea& area,
                                                         std::string_view name) {
  const formats::ConfigurationName wanted = formats::NormalisedName(name);
  const std::optional<int> number =
      formats::FindConfiguration(area, std::string_view(wanted.data(), wanted.size()));
  if (!number) return std::nullopt;
  return ConfigurationAt(area, *number, 1, 1);
}

NamedConfiguration ConfigurationForPanel(ConfigurationArea area, std::string_view name, int mx,
                                         int my) {
  // Both calls use this function's own copy of the area, so the number chosen and the record read
  // belong together.
  return ConfigurationAt(area, formats::ChooseConfiguration(area, name), mx, my);
}

std::string ConfigurationNames(const ConfigurationArea& area) {
  std::string names;
  // Record numbers start at 1, so the count itself is the last valid number.
  for (int number = 1; number <= formats::ConfigurationCount(area); ++number) {
    if (!names.empty()) names += ", ";
    names += Trimmed(formats::RecordName(area, number));
  }
  return names;
}

}  // namespace tools::pages
