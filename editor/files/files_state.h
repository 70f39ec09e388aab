#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "formats/configuration_area.h"
#include "formats/panel_header.h"

namespace editor::files {

constexpr std::size_t RouteMaxChars = 24;
constexpr std::size_t ParameterNameChars = 24;
constexpr std::size_t AccentTableEntries = 46;
constexpr std::size_t PanelNameChars = 30;
// The characters of the panel name that hold the name: a name ends at its first blank or NUL
// within them.
constexpr std::size_t PanelNameUsedChars = 24;
constexpr std::size_t PanelNameDisplayChars = 20;

constexpr std::array<char, PanelNameChars> BlankPanelName() {
  std::array<char, PanelNameChars> name{};
  name.fill(' ');
  return name;
}

// Files and disk: the configuration area, the current panel's name, header and modified flag,
// and the text import's accent table.
struct FilesState {
  formats::ConfigurationArea configurations = formats::BuiltInConfigurationArea();
  bool configuration_changed = false;  // MIK.CNF is written at exit when set
  formats::PanelHeader panel_header = formats::BlankPanelHeader();
  // The digest of the drawing last read, saved or cleared (unmodified_drawing.h); none before.
  std::optional<std::uint64_t> unmodified_digest;
  // Counts those reads, saves and clears, so the undo history tells a name a save gave from
  // one a restart forgot.
  std::uint32_t unmodified_marks = 0;
  // The panel last read or written: its full name in the first 24 characters, blanks after.
  std::array<char, PanelNameChars> panel_name = BlankPanelName();
  // The text the top menu and the disk menu show: "MIK2D: [SETAS]-Escolhe funcao." and, when a
  // panel name is known, the panel's file name.
  std::string panel_name_display;
  // Whether the drawing differs from the one last read, saved or cleared: worked out again from
  // the undo history at every key wait and menu return (history::NoteChange); a tool that
  // changes the panel sets it at once, for what looks at it before then.
  bool drawing_modified = false;
  // Offered by the next "Parametros" entry; blank after a state reset.
  std::array<char, ParameterNameChars> parameter_name = [] {
    std::array<char, ParameterNameChars> blank{};
    blank.fill(' ');
    return blank;
  }();
  std::array<std::uint8_t, AccentTableEntries> accent_table{};
};

}  // namespace editor::files
