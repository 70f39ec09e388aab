#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "editor/files/configuration_area.h"
#include "formats/panel_header.h"

namespace editor::files {

constexpr std::size_t RouteMaxChars = 24;
constexpr std::size_t ParameterNameChars = 24;
constexpr std::size_t AccentTableEntries = 46;

// Files and disk: the route, the configuration area, the current panel's header and the text
// import's accent table.
struct FilesState {
  // Put in front of names typed without a drive; empty, or ending with "\".
  std::string route;
  ConfigurationArea configurations = BuiltInConfigurationArea();
  bool configuration_changed = false;  // MIK.CNF is written at exit when set
  formats::PanelHeader panel_header = formats::BlankPanelHeader();
  // The digest of the drawing last read, saved or cleared (unmodified_drawing.h); none before.
  std::optional<std::uint64_t> unmodified_digest;
  // Counts those reads, saves and clears, so the undo history tells a name a save gave from
  // one a restart forgot.
  std::uint32_t unmodified_marks = 0;
  // Offered by the next "Parametros" entry; blank after a state reset.
  std::array<char, ParameterNameChars> parameter_name = [] {
    std::array<char, ParameterNameChars> blank{};
    blank.fill(' ');
    return blank;
  }();
  std::array<std::uint8_t, AccentTableEntries> accent_table{};
};

}  // namespace editor::files
