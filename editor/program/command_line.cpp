/*
 * Reads the arguments in one pass from left to right, filling a single result that starts as Run.
 * The first bad argument or "-h" ends the pass, so what follows it is never looked at.
 */
#include "editor/program/command_line.h"

#include "platform/image_file.h"
#include "platform/program_help.h"

namespace editor::program {
namespace {

ParsedCommandLine Refused(std::string problem) {
  return {CommandLineVerdict::Refuse, {}, std::move(problem)};
}

}  // namespace

ParsedCommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  ParsedCommandLine parsed;
  bool options_done = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // A lone "-" is too short to be an option and counts as a panel name, as does everything after
    // "--".
    const bool option = !options_done && argument.size() > 1 && argument.front() == '-';
    if (!option) {
      if (!parsed.line.panel_name.empty()) {
        return Refused("one panel at a time: '" + std::string(argument) + "' is one more");
      }
      parsed.line.panel_name = argument;
    } else if (argument == "--") {
      options_done = true;
    } else if (argument == "-h") {
      parsed.verdict = CommandLineVerdict::Help;
      return parsed;
    } else if (argument == "--dump-panel") {
      // The bounds test must come first, since it keeps arguments[i + 1] from being read past the
      // end.
      if (i + 1 >= arguments.size() || !platform::ImageFileKindOf(arguments[i + 1])) {
        return Refused("--dump-panel needs a file name ending in .png or .pbm");
      }
      parsed.line.dump_panel_path = arguments[++i];
    } else if (const std::optional<int> values = platform::MachineOptionValues(argument)) {
      // If values are missing, this moves i past the end and the loop simply stops.
      i += static_cast<std::size_t>(*values);  // a missing value is Machine::Boot's to refuse
    } else {
      return Refused("unknown option '" + std::string(argument) + "'");
    }
  }
  return parsed;
}

}  // namespace editor::program
