/*
 * Turns the words of a command line into one Command, or into an error message when they make no
 * sense. The first word picks the action, and the action decides which options are accepted; one
 * pass from left to right then fills the option fields and collects the remaining words as file
 * names, whose count is checked at the end. The helpers above ParseArguments read single values
 * and report a bad one as an empty optional, which ParseArguments turns into the message. No file
 * is touched here: whether an option suits the kind of output file is decided when the command
 * runs.
 */
#include "tools/mikpanel/arguments.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace tools::mikpanel {

// The extern declaration in the header gives this constant pointer external linkage. The defaults
// quoted here (threshold 128, overlap 10, a4, no dithering) are repeated by hand from the initial
// values in Command, so the two have to change together.
const char* const UsageText =
    "usage: mikpanel info FILE.PNL\n"
    "       mikpanel export FILE.PNL|FILE.CRT OUT.png|OUT.pbm\n"
    "                       [--aspect print|screen] [--force]\n"
    "       mikpanel export FILE.PNL OUT.pdf [--vector] [--dpi N[xM]]\n"
    "                       [--paper a4|letter|a3] [--tile [--overlap MM]] [--force]\n"
    "       mikpanel export FILE.PNL OUT.svg|OUT.dxf [--dpi N[xM]] [--force]\n"
    "       mikpanel import IN OUT.PNL|OUT.CRT [--format 0|1|2] [--crop] [--fit]\n"
    "                       [--aspect screen|print|square] [--threshold N|auto]\n"
    "                       [--dither floyd-steinberg|atkinson|bayer|none] [--force]\n"
    "\n"
    "info    shows a panel file's header: format, width code, next panel,\n"
    "        printer configuration, MX, MY and print side\n"
    "export  writes the panel's used width x 768 (or a cut file's picture) as a\n"
    "        picture, PNG or PBM by the ending of OUT (.png or .pbm), black ink on\n"
    "        white; OUT.pdf is the panel at the size it prints, by its\n"
    "        configuration's HP and VP (MIK.CNF of this folder, of the user's\n"
    "        ~/.config/mik2d or of the editor's home), MX, MY and print side;\n"
    "        OUT.svg and OUT.dxf are its ink traced\n"
    "        into outlines at that size, in millimetres\n"
    "import  makes a panel file, or a cut file (.CRT) of at most 640 x 192, from\n"
    "        a PNG or PBM picture; pixels darker than half grey become ink. Without\n"
    "        --format the narrowest format that holds the picture is used (0: 960,\n"
    "        2: 1200, 1: 1600 pixels wide; 1 with --fit)\n"
    "\n"
    "--force          replace OUT when it exists\n"
    "--format 0|1|2   the panel format of the new file\n"
    "--crop           cut a picture larger than the panel or cut\n"
    "--fit            scale the picture to the largest size the panel or cut holds\n"
    "--aspect SHAPE   import: resample the picture so that it keeps its shape on the\n"
    "                 screen, on paper (by the printer configuration) or square\n"
    "                 pixel for pixel (default); export to PNG or PBM: square\n"
    "                 pixels that show the panel as it prints (at the printer's\n"
    "                 resolution, with it set in the PNG) or as the screen shows it\n"
    "--threshold N    import: grey levels below N (0..256, default 128) become ink;\n"
    "                 auto finds the level that best parts ink from paper (Otsu)\n"
    "--dither NAME    import: shades of grey as patterns of dots, by error diffusion\n"
    "                 (floyd-steinberg, atkinson) or the 8 x 8 Bayer matrix (bayer);\n"
    "                 none (default) is the plain threshold\n"
    "--vector         PDF: the ink traced into outlines instead of the pixels\n"
    "--dpi N[xM]      PDF, SVG, DXF: N panel pixels per inch across, M down\n"
    "--paper SIZE     PDF: the paper, a4 (default), letter or a3\n"
    "--tile           PDF: a panel larger than the paper goes at its true size\n"
    "                 over several sheets with crop marks, instead of scaled down\n"
    "--overlap MM     PDF: how much neighbouring tiles share (default 10)\n";

namespace {

// The Command that goes with an error is a default one, whose action is Help. A caller has to look
// at the error before running it, or a mistyped line would pass for a request for help.
ParsedArguments Error(std::string message) { return {Command{}, std::move(message)}; }

// A positive number, all of `text`.
std::optional<double> PositiveNumber(std::string_view text) {
  // strtod needs a terminated string, which a string_view does not promise, hence the copy.
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  // Comparing the end pointer with the end of the copy refuses trailing text such as "300dpi". The
  // test is written as !(value > 0) so that a NaN fails it too; infinity falls to the upper bound.
  if (copy.empty() || end != copy.c_str() + copy.size() || !(value > 0) || value > 1e6) {
    return std::nullopt;
  }
  return value;
}

// "N" or "NxM".
std::optional<std::pair<double, double>> DotsPerInch(std::string_view text) {
  // Without an x the position is npos and the first substr takes the whole text, so "300" gives
  // 300 both ways. "300x150" gives 300 across and 150 down, and "300x" is refused because the part
  // after the x is empty.
  const std::size_t x = text.find('x');
  const std::optional<double> across = PositiveNumber(text.substr(0, x));
  const std::optional<double> down =
      x == std::string_view::npos ? across : PositiveNumber(text.substr(x + 1));
  if (!across || !down) return std::nullopt;
  return std::pair(*across, *down);
}

// The value of an option given as "--name value" or "--name=value"; empty when it is another.
std::optional<std::string_view> OptionValue(std::span<const std::string_view> arguments,
                                            std::size_t& i, std::string_view name, bool& missing) {
  // On a match in the "--name value" form, i is moved on to the value, so that the caller's loop
  // does not read it again as an argument. When the name does not match, i and missing stay as
  // they were, which lets a caller try several names in turn.
  const std::string_view argument = arguments[i];
  // The size test comes before the index, since an argument equal to the name has no character at
  // that place. Requiring the '=' keeps "--dpix" from passing for "--dpi".
  if (argument.starts_with(name) && argument.size() > name.size() && argument[name.size()] == '=') {
    return argument.substr(name.size() + 1);
  }
  if (argument != name) return std::nullopt;
  // With the option as the last word, the result is an empty view and not an empty optional: the
  // option was recognised, and missing tells that its value is absent.
  missing = ++i == arguments.size();
  return missing ? std::string_view() : arguments[i];
}

// An empty result means a name this action does not take, so the caller words its message by
// action.
std::optional<Aspect> AspectNamed(std::string_view name, Action action) {
  if (name == "screen") return Aspect::Screen;
  if (name == "print") return Aspect::Print;
  // A panel pixel for a pixel is what export does without the option.
  if (name == "square" && action == Action::Import) return Aspect::Square;
  return std::nullopt;
}

// "auto" or a whole number 0..256.
std::optional<Threshold> ThresholdNamed(std::string_view text) {
  if (text == "auto") return Threshold{true, 0};
  // At most three digits keeps the sum below 1000, so level cannot overflow. A sign or a space is
  // refused by the digit test.
  if (text.empty() || text.size() > 3) return std::nullopt;
  int level = 0;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') return std::nullopt;
    level = level * 10 + (digit - '0');
  }
  // 256 is let through because ink is what lies below the level: 256 takes in level 255 as well,
  // while 0 makes nothing ink.
  if (level > 256) return std::nullopt;
  return Threshold{false, level};
}

}  // namespace

// The first error found ends the parsing, so a line with several mistakes reports the leftmost bad
// option, and a wrong number of names comes last. An option given twice keeps its later value.
ParsedArguments ParseArguments(std::span<const std::string_view> arguments) {
  if (arguments.empty()) {
    return Error("no command given");
  }
  Command command;
  const std::string_view name = arguments[0];
  if (name == "--help" || name == "-h" || name == "help") {
    // A default Command has the action Help, and the empty error marks it as valid. Words after
    // this one are not looked at.
    return {command, {}};
  }
  if (name == "info") {
    command.action = Action::Info;
  } else if (name == "export") {
    command.action = Action::Export;
  } else if (name == "import") {
    command.action = Action::Import;
  } else {
    return Error("unknown command '" + std::string(name) + "'");
  }

  std::vector<std::string_view> names;
  bool options_ended = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // The empty test guards argument[0]. A lone "-" counts as a file name, and after "--" so does
    // a name that begins with a dash.
    if (options_ended || argument.empty() || argument[0] != '-' || argument == "-") {
      names.push_back(argument);
      continue;
    }
    if (argument == "--") {
      options_ended = true;
    } else if (argument == "--help" || argument == "-h") {
      // A fresh Command is returned because command already carries the action of the first word;
      // the options read so far are dropped with it.
      return {Command{}, {}};
    } else if (argument == "--force" && command.action != Action::Info) {
      command.force = true;
    } else if (argument == "--crop" && command.action == Action::Import) {
      command.crop = true;
    } else if ((argument == "--format" || argument.starts_with("--format=")) &&
               command.action == Action::Import) {
      std::string_view value;
      if (argument == "--format") {
        if (++i == arguments.size()) {
          return Error("--format needs a value: 0, 1 or 2");
        }
        value = arguments[i];
      } else {
        value = argument.substr(std::string_view("--format=").size());
      }
      // The code has to be a single character, so "10" and the empty value of "--format=" end in
      // the error below.
      command.format = value.size() == 1 ? formats::PanelFormatFromCode(value[0]) : std::nullopt;
      if (!command.format) {
        return Error("--format must be 0, 1 or 2, not '" + std::string(value) + "'");
      }
    } else if (command.action == Action::Export && argument == "--tile") {
      command.tile = true;
    } else if (command.action == Action::Export && argument == "--vector") {
      command.vector = true;
    } else if (command.action == Action::Import && argument == "--fit") {
      command.fit = true;
    } else if (bool no_aspect = false;
               command.action != Action::Info &&
               (argument == "--aspect" || argument.starts_with("--aspect="))) {
      // The optional can be dereferenced at once: the condition above has let in just the two
      // spellings for which OptionValue returns a value.
      const std::string_view value = *OptionValue(arguments, i, "--aspect", no_aspect);
      if (no_aspect) return Error("--aspect needs a value");
      command.aspect = AspectNamed(value, command.action);
      if (!command.aspect) {
        return Error(command.action == Action::Import ? "--aspect must be screen, print or square"
                                                      : "--aspect must be print or screen");
      }
    } else if (bool no_dither = false;
               command.action == Action::Import &&
               (argument == "--dither" || argument.starts_with("--dither="))) {
      const std::string_view value = *OptionValue(arguments, i, "--dither", no_dither);
      if (no_dither) return Error("--dither needs a value");
      const std::optional<pictures::Dither> named = pictures::DitherNamed(value);
      if (!named) return Error("--dither must be floyd-steinberg, atkinson, bayer or none");
      command.dither = *named;
    } else if (bool no_threshold = false;
               command.action == Action::Import &&
               (argument == "--threshold" || argument.starts_with("--threshold="))) {
      const std::string_view value = *OptionValue(arguments, i, "--threshold", no_threshold);
      if (no_threshold) return Error("--threshold needs a value");
      const std::optional<Threshold> threshold = ThresholdNamed(value);
      if (!threshold) return Error("--threshold must be a level from 0 to 256, or auto");
      command.threshold = *threshold;
    } else if (bool missing = false;
               command.action == Action::Export &&
               (argument.starts_with("--dpi") || argument.starts_with("--paper") ||
                argument.starts_with("--overlap"))) {
      // The condition above tests prefixes alone, so "--paperclip" gets in here too; no
      // OptionValue call matches it and it ends in the unknown option error.
      if (auto dpi = OptionValue(arguments, i, "--dpi", missing)) {
        command.dpi = DotsPerInch(*dpi);
        if (!command.dpi) return Error("--dpi must be N or NxM, positive numbers");
      } else if (auto paper = OptionValue(arguments, i, "--paper", missing)) {
        const std::optional<pages::PaperSize> size = pages::PaperNamed(*paper);
        if (!size) return Error("--paper must be a4, letter or a3");
        command.paper = *size;
      } else if (auto overlap = OptionValue(arguments, i, "--overlap", missing)) {
        const std::optional<double> mm = PositiveNumber(*overlap);
        // PositiveNumber refuses zero, yet tiles without overlap are a fair wish, so the text "0"
        // is let past and value_or turns it into 0.
        if (!mm && *overlap != "0") return Error("--overlap must be a number of millimetres");
        command.overlap_mm = mm.value_or(0);
      } else {
        return Error("option " + std::string(argument) + " is not known to 'export'");
      }
      if (missing) return Error(std::string(argument) + " needs a value");
    } else {
      return Error("option " + std::string(argument) + " is not known to '" + std::string(name) +
                   "'");
    }
  }

  // Help has returned by now, so what is not Info is Export or Import, and both take an input and
  // an output.
  const std::size_t wanted = command.action == Action::Info ? 1 : 2;
  if (names.size() != wanted) {
    return Error("'" + std::string(name) + "' takes " +
                 (wanted == 1 ? std::string("one file name") : std::string("two file names")) +
                 ", " + std::to_string(names.size()) + " given");
  }
  // The names are views of the caller's arguments; the assignment copies them, so the Command does
  // not depend on how long those live.
  command.input = names[0];
  if (wanted == 2) {
    command.output = names[1];
  }
  return {command, {}};
}

}  // namespace tools::mikpanel
