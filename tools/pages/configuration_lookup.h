#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/files/configuration_area.h"
#include "editor/files/print_parameters.h"

// The printer configurations the editor keeps in MIK.CNF, found and read as the editor does.
namespace tools::pages {

// A configuration area and where it came from, for messages.
struct LoadedConfigurations {
  editor::files::ConfigurationArea area;
  std::string source;  // the MIK.CNF read, or "the built-in configuration"
};

// The area of the first of `folders` whose MIK.CNF (found without regard to case) holds a
// usable one; the built-in area ("DUPLA") when none does.
LoadedConfigurations LoadConfigurations(std::span<const std::filesystem::path> folders);

// A configuration's print parameters: its six fields read over the built-in values, as the
// editor applies them, with magnifications `mx` and `my`.
struct NamedConfiguration {
  std::string name;  // without the padding
  bool laser = false;
  editor::files::PrintParameters parameters;
};
NamedConfiguration ConfigurationAt(const editor::files::ConfigurationArea& area, int number, int mx,
                                   int my);

// The configuration named exactly `name` (compared as the editor keeps names: upper case).
std::optional<NamedConfiguration> FindNamedConfiguration(
    const editor::files::ConfigurationArea& area, std::string_view name);

// The configuration the editor prints a panel naming `name` with, falling back as it does.
NamedConfiguration ConfigurationForPanel(editor::files::ConfigurationArea area,
                                         std::string_view name, int mx, int my);

// The names of the area's configurations, ", "-separated, for messages.
std::string ConfigurationNames(const editor::files::ConfigurationArea& area);

}  // namespace tools::pages
