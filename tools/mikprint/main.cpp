#include <cstdio>
#include <iostream>
#include <string_view>
#include <vector>

#include "tools/mikprint/arguments.h"
#include "tools/mikprint/print_job.h"

int main(int argc, char** argv) {
  using namespace tools::mikprint;
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const ParsedArguments parsed = ParseArguments(arguments);
  if (!parsed.error.empty()) {
    std::cerr << "mikprint: " << parsed.error << "\nTry 'mikprint --help' for more information.\n";
    return ExitUsage;
  }
  switch (parsed.command.action) {
    case Action::Help:
      std::cout << UsageText;
      return ExitDone;
    case Action::Version:
      std::cout << "mikprint (MIK2D) " << MIK_VERSION << '\n';
      return ExitDone;
    case Action::Print:
      break;
  }
  return RunPrintJob(parsed.command, stdin, std::cerr);
}
