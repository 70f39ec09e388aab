#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "formats/configuration_area.h"
#include "formats/print_parameters.h"

// The printer configurations the editor keeps in MIK.CNF, found and read as the editor does.
namespace tools::pages {

// The editor's home folder, found as the editor finds it: the first of the folders of
// `path_list` (the host PATH, ":"-separated), `current` and `own_folder` (the running tool's)
// that holds the program mik2d or mik2d.exe spelled so (or all in capitals); when none does, the
// first that holds it in any case; where the program found is a link, the folder of its target.
// Empty when none holds it.
std::optional<std::filesystem::path> EditorHomeFolder(std::string_view path_list,
                                                      const std::filesystem::path& current,
                                                      const std::filesystem::path& own_folder);

// The folder of the running program; empty when it cannot be told.
std::filesystem::path RunningProgramFolder();

// A configuration area and where it came from, for messages.
struct LoadedConfigurations {
  formats::ConfigurationArea area;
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
