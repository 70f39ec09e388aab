/*
 * Turns the command line of mikpanel into a Command, or into an error text for the user.
 * ParseArguments takes the command word first, because which options are accepted depends on it,
 * then walks the rest once, collecting file names and applying options as they come. The helpers
 * return an empty optional for text they refuse, and the caller words the message. An empty error
 * text marks success, and the first error ends the parse.
 */
#include "tools/mikpanel/arguments.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace tools::mikpanel {

// The parser does not read this text, so an option, paper or format added to ParseArguments has to
// be described here as well.
const char* const UsageText =
    "usage: mikpanel info FILE.PNL\n"
    "       mikpanel export FILE.PNL OUT [--force]\n"
    "       mikpanel export FILE.PNL OUT.pdf [--dpi N[xM]] [--paper a4|letter|a3]\n"
    "                       [--tile [--overlap MM]] [--force]\n"
    "       mikpanel import IN OUT.PNL [--format 0|1|2] [--crop] [--force]\n"
    "\n"
    "info    shows a panel file's header: format, width code, next panel,\n"
    "        printer configuration, MX, MY and print side\n"
    "export  writes the panel's used width x 768 as a picture, PNG or PBM by\n"
    "        the ending of OUT (.png or .pbm), black ink on white; OUT.pdf is the\n"
    "        panel at the size it prints, by its configuration's HP and VP (MIK.CNF\n"
    "        of this folder or of the editor's home), MX, MY and print side\n"
    "import  makes a panel file from a PNG or PBM picture; pixels darker than\n"
    "        half grey become ink. Without --format the narrowest format that\n"
    "        holds the picture is used (0: 960, 2: 1200, 1: 1600 pixels wide)\n"
    "\n"
    "--force          replace OUT when it exists\n"
    "--format 0|1|2   the panel format of the new file\n"
    "--crop           cut a picture larger than the format's width x 768\n"
    "--dpi N[xM]      PDF: N panel pixels per inch across, M down (default N)\n"
    "--paper SIZE     PDF: the paper, a4 (default), letter or a3\n"
    "--tile           PDF: a panel larger than the paper goes at its true size\n"
    "                 over several sheets with crop marks, instead of scaled down\n"
    "--overlap MM     PDF: how much neighbouring tiles share (default 10)\n";

namespace {

// A failure carries a default Command, so nothing parsed before the error reaches the caller.
ParsedArguments Error(std::string message) { return {Command{}, std::move(message)}; }

// A positive number, all of `text`.
std::optional<double> PositiveNumber(std::string_view text) {
  // strtod needs a terminating zero, which a string_view does not promise, hence the copy.
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  // The end check refuses trailing text: "12mm" stops at the first m. Writing !(value > 0) instead
  // of value <= 0 also turns away NaN, and the upper bound turns away infinity.
  if (copy.empty() || end != copy.c_str() + copy.size() || !(value > 0) || value > 1e6) {
    return std::nullopt;
  }
  return value;
}

// "N" or "NxM".
std::optional<std::pair<double, double>> DotsPerInch(std::string_view text) {
  // "120x72" gives 120 across and 72 down, and a plain "120" gives 120 for both. "120x" is
  // refused, because the part after the x is empty.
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
  const std::string_view argument = arguments[i];
  // The '=' must follow the name directly, so "--dpi=120" yields "120" while a longer word such as
  // "--dpix" matches neither form and counts as another option.
  if (argument.starts_with(name) && argument.size() > name.size() && argument[name.size()] == '=') {
    return argument.substr(name.size() + 1);
  }
  if (argument != name) return std::nullopt;
  // Moving the caller's index on makes its loop skip the value, which is taken as it stands even
  // when it begins with a dash. The bounds test comes first so that arguments[i] is not read past
  // the end.
  missing = ++i == arguments.size();
  return missing ? std::string_view() : arguments[i];
}

}  // namespace

// Expects the arguments without the program's own name, since the first one is read as the
// command.
ParsedArguments ParseArguments(std::span<const std::string_view> arguments) {
  if (arguments.empty()) {
    return Error("no command given");
  }
  Command command;
  const std::string_view name = arguments[0];
  if (name == "--help" || name == "-h" || name == "help") {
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
    // A lone "-" and an empty argument count as file names, and after "--" so does everything
    // else, which allows names that begin with a dash.
    if (options_ended || argument.empty() || argument[0] != '-' || argument == "-") {
      names.push_back(argument);
      continue;
    }
    if (argument == "--") {
      options_ended = true;
    } else if (argument == "--help" || argument == "-h") {
      // Help drops whatever was parsed so far and gives the same result as the help command, a
      // default Command without an error.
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
      // The length is tested before value[0] is read, so "--format=" is refused without touching
      // an empty view, and "12" is not taken for format 1.
      command.format = value.size() == 1 ? formats::PanelFormatFromCode(value[0]) : std::nullopt;
      if (!command.format) {
        return Error("--format must be 0, 1 or 2, not '" + std::string(value) + "'");
      }
    } else if (command.action == Action::Export && argument == "--tile") {
      command.tile = true;
    } else if (bool missing = false;
               command.action == Action::Export &&
               (argument.starts_with("--dpi") || argument.starts_with("--paper") ||
                argument.starts_with("--overlap"))) {
      // OptionValue leaves the index alone when the name does not match, so the three options can
      // be tried in turn. An argument that merely starts like one of them falls through to the
      // last branch.
      if (auto dpi = OptionValue(arguments, i, "--dpi", missing)) {
        command.dpi = DotsPerInch(*dpi);
        if (!command.dpi) return Error("--dpi must be N or NxM, positive numbers");
      } else if (auto paper = OptionValue(arguments, i, "--paper", missing)) {
        const std::optional<pages::PaperSize> size = pages::PaperNamed(*paper);
        if (!size) return Error("--paper must be a4, letter or a3");
        command.paper = *size;
      } else if (auto overlap = OptionValue(arguments, i, "--overlap", missing)) {
        const std::optional<double> mm = PositiveNumber(*overlap);
        // PositiveNumber refuses zero, but tiles may share nothing, so a literal "0" is let
        // through and becomes 0 below. Other spellings such as "0.0" are refused.
        if (!mm && *overlap != "0") return Error("--overlap must be a number of millimetres");
        command.overlap_mm = mm.value_or(0);
      } else {
        return Error("option " + std::string(argument) + " is not known to 'export'");
      }
      if (missing) return Error(std::string(argument) + " needs a value");
    } else {
      // Options that exist but belong to another command also end here, such as --force with info
      // or --crop with export.
      return Error("option " + std::string(argument) + " is not known to '" + std::string(name) +
                   "'");
    }
  }

  // The count is checked after the loop because options may stand before, between or after the
  // file names.
  const std::size_t wanted = command.action == Action::Info ? 1 : 2;
  if (names.size() != wanted) {
    return Error("'" + std::string(name) + "' takes " +
                 (wanted == 1 ? std::string("one file name") : std::string("two file names")) +
                 ", " + std::to_string(names.size()) + " given");
  }
  command.input = names[0];
  if (wanted == 2) {
    command.output = names[1];
  }
  return {command, {}};
}

}  // namespace tools::mikpanel
