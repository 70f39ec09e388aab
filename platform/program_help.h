#pragma once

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

}  // namespace platform
