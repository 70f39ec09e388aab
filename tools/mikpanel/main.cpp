/*
 * Runs the panel tool: help and version requests are dealt with first, then the arguments are
 * parsed, and a valid command is carried out with its status returned to the shell.
 */
#include <iostream>
#include <string_view>
#include <vector>

#include "platform/program_help.h"
#include "tools/mikpanel/arguments.h"
#include "tools/mikpanel/commands.h"

int main(int argc, char** argv) {
  using namespace tools::mikpanel;
  platform::AnswerHelpAndVersion(
      argc, argv, {.name = "mikpanel", .usage = UsageText, .machine_options = false});
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const ParsedArguments parsed = ParseArguments(arguments);
  if (!parsed.error.empty()) {
    std::cerr << "mikpanel: " << parsed.error << "\n\n" << UsageText;
    return ExitUsage;
  }
  return RunCommand(parsed.command, std::cout, std::cerr);
}
