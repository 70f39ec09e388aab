#include "tools/mikpanel/arguments.h"

#include <vector>

namespace tools::mikpanel {

const char* const UsageText =
    "usage: mikpanel info FILE.PNL\n"
    "       mikpanel export FILE.PNL OUT [--force]\n"
    "       mikpanel import IN OUT.PNL [--format 0|1|2] [--crop] [--force]\n"
    "\n"
    "info    shows a panel file's header: format, width code, next panel,\n"
    "        printer configuration, MX, MY and print side\n"
    "export  writes the panel's used width x 768 as a picture, PNG or PBM by\n"
    "        the ending of OUT (.png or .pbm), black ink on white\n"
    "import  makes a panel file from a PNG or PBM picture; pixels darker than\n"
    "        half grey become ink. Without --format the narrowest format that\n"
    "        holds the picture is used (0: 960, 2: 1200, 1: 1600 pixels wide)\n"
    "\n"
    "--force          replace OUT when it exists\n"
    "--format 0|1|2   the panel format of the new file\n"
    "--crop           cut a picture larger than the format's width x 768\n";

namespace {

ParsedArguments Error(std::string message) { return {Command{}, std::move(message)}; }

}  // namespace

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
    if (options_ended || argument.empty() || argument[0] != '-' || argument == "-") {
      names.push_back(argument);
      continue;
    }
    if (argument == "--") {
      options_ended = true;
    } else if (argument == "--help" || argument == "-h") {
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
      command.format = value.size() == 1 ? formats::PanelFormatFromCode(value[0]) : std::nullopt;
      if (!command.format) {
        return Error("--format must be 0, 1 or 2, not '" + std::string(value) + "'");
      }
    } else {
      return Error("option " + std::string(argument) + " is not known to '" + std::string(name) +
                   "'");
    }
  }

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
