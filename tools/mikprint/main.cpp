/*
 * Runs mikprint: help and version requests come first, wrong arguments end with a message and the
 * usage status, and a valid command goes to the print job, which is handed standard input.
 */
#include <cstdio>
#include <iostream>
#include <string_view>
#include <vector>

#include "platform/program_help.h"
#include "tools/mikprint/arguments.h"
#include "tools/mikprint/print_job.h"

int main(int argc, char** argv) {
  using namespace tools::mikprint;
  platform::AnswerHelpAndVersion(
      argc, argv, {.name = "mikprint", .usage = UsageText, .machine_options = false});
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const ParsedArguments parsed = ParseArguments(arguments);
  if (!parsed.error.empty()) {
    std::cerr << "mikprint: " << parsed.error << "\nTry 'mikprint --help' for more information.\n";
    return ExitUsage;
  }
  return RunPrintJob(parsed.command, stdin, std::cerr);
}
