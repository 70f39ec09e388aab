#pragma once

#include <optional>
#include <string_view>

// --help and --version, the same for every program of the system.
namespace platform {

// What a program says about itself for --help.
struct ProgramHelp {
  std::string_view name;   // as the user types it: "mik2d"
  std::string_view usage;  // the usage lines, what the program does and its own options
  // Whether the program runs on the machine and takes the machine options (--headless, ...).
  bool machine_options = true;
};

// Answers --help and --version as GNU programs do: when an argument before "--" is either, prints
// the help text or the version line on standard output and ends the process with status 0,
// before a machine, a window or a display exists. Returns when neither is asked for.
void AnswerHelpAndVersion(int argc, char** argv, const ProgramHelp& help);

// Prints the help text as --help does and ends the process with status 0.
[[noreturn]] void PrintHelp(const ProgramHelp& help);

// Refuses a command line: "NAME: PROBLEM", the usage lines and a pointer to --help on standard
// error, then the end of the process with status 2, before a machine or a display exists.
[[noreturn]] void RefuseCommandLine(const ProgramHelp& help, std::string_view problem);

// How many values follow the machine option `argument` (--keys FILE: 1, --headless: 0), as
// ParseMachineArguments reads them; nullopt when `argument` is no machine option.
std::optional<int> MachineOptionValues(std::string_view argument);

}  // namespace platform
