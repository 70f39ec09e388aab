#include "tools/pages/configuration_lookup.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <system_error>
#include <vector>

#include "formats/configuration_records.h"
#include "platform/host_file.h"

namespace tools::pages {
namespace {

namespace fs = std::filesystem;
using formats::ConfigurationArea;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The entry of `folder` named `name` without regard to case.
std::optional<fs::path> FindInFolder(const fs::path& folder, std::string_view name) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (Lower(entry->path().filename().string()) == name) return entry->path();
  }
  return std::nullopt;
}

// The names the editor is installed under, looked for as they are spelled before any folder is
// read for another spelling.
constexpr std::string_view ExactEditorNames[] = {"mik2d", "mik2d.exe", "MIK2D", "MIK2D.EXE"};
// The names matched in any case when no folder holds an exact one.
constexpr std::string_view EditorNames[] = {"mik2d", "mik2d.exe"};

// The editor's home when `program` in `folder` is a regular file: the folder, or where its link
// leads.
std::optional<fs::path> HomeOf(const fs::path& folder, const fs::path& program) {
  std::error_code error;
  if (!fs::is_regular_file(program, error)) return std::nullopt;
  if (!fs::is_symlink(program, error)) return folder;
  const fs::path target = fs::canonical(program, error);
  if (error) return std::nullopt;
  return target.parent_path();
}

std::optional<fs::path> ExactHomeThrough(const fs::path& folder) {
  for (std::string_view name : ExactEditorNames) {
    if (std::optional<fs::path> home = HomeOf(folder, folder / name)) return home;
  }
  return std::nullopt;
}

// The editor's home when `folder` holds it in another spelling: the folder read once for both
// names, mik2d preferred.
std::optional<fs::path> AnyCaseHomeThrough(const fs::path& folder) {
  std::optional<fs::path> found[std::size(EditorNames)];
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = Lower(entry->path().filename().string());
    for (std::size_t i = 0; i < std::size(EditorNames); ++i) {
      if (name == EditorNames[i] && !found[i]) found[i] = entry->path();
    }
  }
  for (const std::optional<fs::path>& program : found) {
    if (!program) continue;
    if (std::optional<fs::path> home = HomeOf(folder, *program)) return home;
  }
  return std::nullopt;
}

std::string Trimmed(const formats::ConfigurationName& name) {
  std::string text(name.begin(), name.end());
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

std::optional<fs::path> EditorHomeFolder(std::string_view path_list, const fs::path& current,
                                         const fs::path& own_folder) {
  std::vector<fs::path> folders;
  while (true) {
    const std::size_t colon = path_list.find(':');
    const std::string_view folder = path_list.substr(0, colon);
    if (!folder.empty()) folders.emplace_back(folder);
    if (colon == std::string_view::npos) break;
    path_list.remove_prefix(colon + 1);
  }
  folders.push_back(current);
  if (!own_folder.empty()) folders.push_back(own_folder);
  // The exact names in every folder first: a long PATH costs a few lookups per folder, and a
  // folder is read for another spelling only when no folder has them.
  for (const fs::path& folder : folders) {
    if (std::optional<fs::path> home = ExactHomeThrough(folder)) return home;
  }
  for (const fs::path& folder : folders) {
    if (std::optional<fs::path> home = AnyCaseHomeThrough(folder)) return home;
  }
  return std::nullopt;
}

fs::path RunningProgramFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : program.parent_path();
}

LoadedConfigurations LoadConfigurations(std::span<const fs::path> folders) {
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
      return {area, file->string()};
    }
  }
  return {formats::BuiltInConfigurationArea(), "the built-in configuration"};
}

NamedConfiguration ConfigurationAt(const ConfigurationArea& area, int number, int mx, int my) {
  using namespace formats;
  NamedConfiguration configuration;
  configuration.name = Trimmed(RecordName(area, number));
  configuration.laser = IsLaserConfiguration(configuration.name);
  PrintParameters& parameters = configuration.parameters;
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
  return ConfigurationAt(area, formats::ChooseConfiguration(area, name), mx, my);
}

std::string ConfigurationNames(const ConfigurationArea& area) {
  std::string names;
  for (int number = 1; number <= formats::ConfigurationCount(area); ++number) {
    if (!names.empty()) names += ", ";
    names += Trimmed(formats::RecordName(area, number));
  }
  return names;
}

}  // namespace tools::pages
