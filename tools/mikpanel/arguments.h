#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "formats/panel_layout.h"
#include "tools/pages/paper.h"

namespace tools::mikpanel {

enum class Action { Help, Info, Export, Import };

// One run of the tool as its command line asks for it.
struct Command {
  Action action = Action::Help;
  std::string input;
  std::string output;
  std::optional<formats::PanelFormat> format;  // import: empty picks the narrowest that fits
  bool crop = false;
  bool force = false;
  // export to PDF: panel pixels per inch across and down instead of the configuration's; the
  // paper; tiles at true size instead of one scaled-down page, and their overlap.
  std::optional<std::pair<double, double>> dpi;
  pages::PaperSize paper = pages::A4;
  bool tile = false;
  double overlap_mm = 10;
};

struct ParsedArguments {
  Command command;
  std::string error;  // empty when the arguments are valid
};

// Parses the arguments after the program name.
ParsedArguments ParseArguments(std::span<const std::string_view> arguments);

// The usage text printed for --help and after an argument error.
extern const char* const UsageText;

}  // namespace tools::mikpanel
