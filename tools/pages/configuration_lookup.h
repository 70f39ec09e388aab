#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/configuration_area.h"
#include "formats/print_parameters.h"

// The printer configurations the editor keeps in MIK.CNF, found and read as the editor does.
namespace tools::pages {

// A configuration area and where it came from, for messages.
struct LoadedConfigurations {
  formats::ConfigurationArea area;
  std::string source;  // the MIK.CNF read, or "the built-in configuration"
};

// The area of the first of `folders` whose MIK.CNF (found without regard to case) holds a
// usable one; the built-in area ("DUPLA") when none does.
LoadedConfigurations LoadConfigurations(std::span<const std::filesystem::path> folders);

// The area the editor's programs print with: from the first of `folders`, else the user's own
// MIK.CNF, else the one in the editor's home folder, else the built-in area.
LoadedConfigurations LoadEditorConfigurations(std::vector<std::filesystem::path> folders);

// A configuration's print parameters: its six fields read over the built-in values, as the
// editor applies them, with magnifications `mx` and `my`.
struct NamedConfiguration {
  std::string name;  // without the padding
  bool laser = false;
  formats::PrintParameters parameters;
};
NamedConfiguration ConfigurationAt(const formats::ConfigurationArea& area, int number, int mx,
                                   int my);

// The configuration named exactly `name` (compared as the editor keeps names: upper case).
std::optional<NamedConfiguration> FindNamedConfiguration(const formats::ConfigurationArea& area,
                                                         std::string_view name);

// The configuration the editor prints a panel naming `name` with, falling back as it does.
NamedConfiguration ConfigurationForPanel(formats::ConfigurationArea area, std::string_view name,
                                         int mx, int my);

// The names of the area's configurations, ", "-separated, for messages.
std::string ConfigurationNames(const formats::ConfigurationArea& area);

}  // namespace tools::pages
