#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "formats/panel_layout.h"
#include "tools/pages/paper.h"
#include "tools/pictures/dither.h"

namespace tools::mikpanel {

enum class Action { Help, Info, Export, Import };

// The shape a panel pixel is given: as the editor's screen shows it (5/12 as wide as tall), as
// the panel's printer configuration prints it, or square.
enum class Aspect { Screen, Print, Square };

// Import: the grey level below which a pixel is ink, or one found by Otsu's method.
struct Threshold {
  bool automatic = false;
  int level = 128;
};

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
  // import: how grey becomes ink; scaled to the largest size the panel or cut holds.
  pictures::Dither dither = pictures::Dither::None;
  Threshold threshold;
  bool fit = false;
  // import: the pixel shape the picture is resampled for (empty: square, pixel for pixel);
  // export to PNG or PBM: square pixels showing the panel as printed or on screen (empty: one
  // pixel a panel pixel).
  std::optional<Aspect> aspect;
  bool vector = false;  // export to PDF: traced outlines instead of the pixels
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
